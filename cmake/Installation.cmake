# The build tree has the layout of an installed game, so that a program finds its files in the same way in both.
# Whatever the build makes for the game to ship belongs in TERUMIKA_INSTALLATION.
set(TERUMIKA_INSTALLATION ${PROJECT_BINARY_DIR}/share/terumika)
file(MAKE_DIRECTORY ${TERUMIKA_INSTALLATION})

# Links, so that editing content needs no rebuild.
foreach(name content settings.yaml)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${TERUMIKA_INSTALLATION}/${name} SYMBOLIC)
endforeach()

install(DIRECTORY content DESTINATION share/terumika REGEX "/sounds/sources$" EXCLUDE)
install(FILES settings.yaml DESTINATION share/terumika)
