# Desktop integration: the desktop entry, the application icon and the AppStream metadata go to their
# XDG places under the prefix; an uninstall script removes everything `cmake --install` put down.
set(QB_DESKTOP_ENTRY ${CMAKE_INSTALL_DATADIR}/applications/${QB_APP_ID}.desktop)
set(QB_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(QB_METAINFO_DIR ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/${QB_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${QB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${QB_APP_ID}.metainfo.xml DESTINATION ${QB_METAINFO_DIR})
install(FILES ${QB_APP_ICON_SVG} DESTINATION ${QB_ICON_DIR})

# The entry's Exec line names the installed executable by its full path, known only at install time.
install(CODE "set(QB_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/resources/desktop/${QB_APP_ID}.desktop.in\")
set(QB_APP_ID \"${QB_APP_ID}\")
set(QB_DESKTOP_ENTRY \"${QB_DESKTOP_ENTRY}\")
set(QB_EXECUTABLE \"${CMAKE_INSTALL_BINDIR}/quenterbloom\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

# `cmake -DPREFIX=<prefix> -P uninstall.cmake` (what `make uninstall` runs), or the uninstall target
# for the configured prefix.
set(QB_INSTALLED_PATHS ${CMAKE_INSTALL_BINDIR}/quenterbloom ${QB_INSTALL_RESOURCES_DIR} ${QB_DESKTOP_ENTRY}
    ${QB_ICON_DIR}/${QB_APP_ID}.svg ${QB_METAINFO_DIR}/${QB_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DPREFIX=${CMAKE_INSTALL_PREFIX} -P ${CMAKE_BINARY_DIR}/uninstall.cmake
    VERBATIM)
