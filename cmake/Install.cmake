# Where `cmake --install` (and `make install PREFIX=...`) puts the game, as a Debian desktop
# expects it: the program in <prefix>/games, its data and sprite atlas in
# <prefix>/share/games/shamble, the desktop entry, the icon and the AppStream metadata in the
# shared folders desktops and software centres read. The installed program finds its data from
# where it runs, so a prefix can be moved (or be a DESTDIR staging folder).
include(GNUInstallDirs)
set(SHAMBLE_INSTALL_BINDIR games CACHE STRING "The program's folder under the prefix")
set(SHAMBLE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/shamble CACHE STRING
    "The game's data folder under the prefix (data/ and art/ in it)")
set(SHAMBLE_APP_ID org.shamble.Shamble)

file(RELATIVE_PATH shamble_data_from_bin /prefix/${SHAMBLE_INSTALL_BINDIR} /prefix/${SHAMBLE_INSTALL_DATADIR})
target_compile_definitions(shamble_app PRIVATE SHAMBLE_DATA_FROM_BIN="${shamble_data_from_bin}")

install(TARGETS shamble RUNTIME DESTINATION ${SHAMBLE_INSTALL_BINDIR})
# What the program reads; the art's sources, the maps and the routes are the makers'.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${SHAMBLE_INSTALL_DATADIR}/data
        PATTERN art EXCLUDE PATTERN maps EXCLUDE PATTERN routes EXCLUDE)
install(FILES ${SHAMBLE_ART_DIR}/sprites.json ${SHAMBLE_ART_DIR}/sprites.png
        DESTINATION ${SHAMBLE_INSTALL_DATADIR}/art)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${SHAMBLE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${SHAMBLE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${SHAMBLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
