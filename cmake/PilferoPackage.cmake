# Installing the game (GNUInstallDirs layout) and packaging it as a Debian package with CPack:
#   bin/pilfero, share/pilfero/assets, share/applications/pilfero.desktop,
#   share/icons/hicolor/scalable/apps/pilfero.svg
# The binary finds share/pilfero/assets relative to itself (app/CMakeLists.txt).
install(TARGETS pilfero RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pilfero/assets)
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/pilfero.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/pilfero.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME pilfero)
set(CPACK_PACKAGE_VENDOR "Pilfero")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Stealth game: steer a burglar through a house and stay out of sight")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pilfero developers <pilfero@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links are found by dpkg-shlibdeps; what it opens at run time is named here:
# the UI font, and OpenGL through libepoxy and SDL (EGL for windows without a display).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
