# Writes the timber-list program's part of an installation below CMAKE_INSTALL_PREFIX (run by
# `cmake --install` after the main program's): the command bin/Qorvin, its desktop entry and the
# file type of timber lists, so that the desktop opens a list with it. The suite's icon stands for it.
# In: SOURCE_DIR (programs/Qorvin), PROGRAM_SUBDIR (the program folder below the prefix).
set(prefix $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${prefix}/bin)
file(CREATE_LINK ../${PROGRAM_SUBDIR}/Qorvin ${prefix}/bin/Qorvin SYMBOLIC)
set(TAM_INSTALLED_COMMAND ${CMAKE_INSTALL_PREFIX}/bin/Qorvin)
configure_file(${SOURCE_DIR}/desktop/Qorvin.desktop.in ${prefix}/share/applications/Qorvin.desktop @ONLY)
configure_file(${SOURCE_DIR}/desktop/qorvin-mime.xml ${prefix}/share/mime/packages/qorvin.xml COPYONLY)
