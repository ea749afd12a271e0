# cmake --install <build> --prefix P lays out the trainer the way its searches expect it:
#   P/rangedrill/rangedrill              the program
#   P/rangedrill/data/handranks.enc      found as "data/handranks.enc" beside the program
#   P/rangedrill/assets/...              found as "assets" beside the program
#   P/share/applications/rangedrill.desktop, P/share/icons/hicolor/512x512/apps/rangedrill.png
set(RANGEDRILL_DATA_FILE ${CMAKE_SOURCE_DIR}/data/handranks.enc)

install(TARGETS rangedrill RUNTIME DESTINATION rangedrill)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION rangedrill/assets
        FILES_MATCHING PATTERN "*.png")
install(CODE "
  if(NOT EXISTS \"${RANGEDRILL_DATA_FILE}\")
    message(FATAL_ERROR \"${RANGEDRILL_DATA_FILE} is missing: run scripts/setup first\")
  endif()")
install(FILES ${RANGEDRILL_DATA_FILE} DESTINATION rangedrill/data OPTIONAL)
install(FILES "${CMAKE_SOURCE_DIR}/assets/Trainer logo big.png"
        DESTINATION share/icons/hicolor/512x512/apps RENAME rangedrill.png)
# The desktop entry names the program by its installed path, known only at install time.
install(CODE "
  set(RANGEDRILL_EXEC \"\${CMAKE_INSTALL_PREFIX}/rangedrill/rangedrill\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/rangedrill.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/rangedrill.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/rangedrill.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")")
