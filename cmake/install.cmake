# The game alone, which finds its assets relative to itself, so the prefix can be anywhere.

install(TARGETS dozen RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets DESTINATION share/dozen
        PATTERN sounds.json EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.dozen.puzzles.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/common/Pictures/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME org.dozen.puzzles.svg)
