# Writes an installation of the main program below CMAKE_INSTALL_PREFIX (run by `cmake --install`):
# the program folder lib/Tamrol with the installation tree, the command bin/Tamrol, the desktop
# entry, the icon and the file types of projects and project archives. The program folder is only
# read by the running program: what a user writes lands in the user's own folders.
# In: SOURCE_DIR (programs/Tamrol), ICON_FILE (the program's icon), PROGRAM_SUBDIR (the program
# folder below the prefix).
set(prefix $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX})
set(PROGRAM_DIR ${prefix}/${PROGRAM_SUBDIR})
set(DEFAULTS_DIR ${SOURCE_DIR}/inits)
set(HELP_DIR ${SOURCE_DIR}/Hilfe)
set(TEXTURES_DIR ${SOURCE_DIR}/Texturen)
include(${SOURCE_DIR}/InstallationTree.cmake)

file(MAKE_DIRECTORY ${prefix}/bin)
file(CREATE_LINK ../${PROGRAM_SUBDIR}/Tamrol ${prefix}/bin/Tamrol SYMBOLIC)
set(TAM_INSTALLED_COMMAND ${CMAKE_INSTALL_PREFIX}/bin/Tamrol)
configure_file(${SOURCE_DIR}/desktop/Tamrol.desktop.in ${prefix}/share/applications/Tamrol.desktop @ONLY)
configure_file(${SOURCE_DIR}/desktop/tamrol-mime.xml ${prefix}/share/mime/packages/tamrol.xml COPYONLY)
configure_file(${ICON_FILE} ${prefix}/share/pixmaps/Tamrol.xpm COPYONLY)
