# The game finds its assets in ../share/tolvo, from wherever its executable is.
install(TARGETS tolvo DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/tolvo/assets)
install(FILES ${PROJECT_BINARY_DIR}/service.json DESTINATION share/tolvo OPTIONAL)
install(FILES packaging/tolvo.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/Icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME tolvo.png)
