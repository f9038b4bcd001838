# Creates the folders of the installation below the program folder and puts the default settings
# files into INITS and the pens' default textures into Texturen. Files that exist are left alone:
# they hold the user's settings and pictures.
foreach(folder inits DATEN ECKMAKROS KOEPFE FENSTER TUEREN GAUPEN DB Symbole Texturen OpenIn)
  file(MAKE_DIRECTORY ${PROGRAM_DIR}/${folder})
endforeach()

file(GLOB defaults RELATIVE ${DEFAULTS_DIR} ${DEFAULTS_DIR}/*)
foreach(name ${defaults})
  if(NOT EXISTS ${PROGRAM_DIR}/inits/${name})
    file(COPY ${DEFAULTS_DIR}/${name} DESTINATION ${PROGRAM_DIR}/inits)
  endif()
endforeach()

file(GLOB textures RELATIVE ${TEXTURES_DIR} ${TEXTURES_DIR}/*)
foreach(name ${textures})
  if(NOT EXISTS ${PROGRAM_DIR}/Texturen/${name})
    file(COPY ${TEXTURES_DIR}/${name} DESTINATION ${PROGRAM_DIR}/Texturen)
  endif()
endforeach()

# The item-description table starts without records; the generated dialogs add theirs.
if(NOT EXISTS ${PROGRAM_DIR}/inits/a.bdf)
  file(TOUCH ${PROGRAM_DIR}/inits/a.bdf)
endif()

# The help pages are the program's own: they replace those of an earlier build.
file(REMOVE_RECURSE ${PROGRAM_DIR}/Hilfe)
file(COPY ${HELP_DIR}/ DESTINATION ${PROGRAM_DIR}/Hilfe)
