# What `make install` puts where, and the Debian package `make package` builds from it.
# Layout: PREFIX/bin/brindlecast finds PREFIX/share/brindlecast/resources on its own.
include(GNUInstallDirs)

set(BRINDLECAST_VERSION 0.9.0)
target_compile_definitions(desktop PRIVATE BRINDLECAST_VERSION="${BRINDLECAST_VERSION}")

install(TARGETS brindlecast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brindlecast/resources)
install(FILES packaging/linux/brindlecast.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/brindlecast.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# cpack and `make install` run after `make build`: no second walk through the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindlecast)
set(CPACK_PACKAGE_VERSION ${BRINDLECAST_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brindlecast team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tower defence against the zombie hordes")
set(CPACK_PACKAGE_DESCRIPTION "Build and upgrade towers along the roads, use your items at the right \
moment and keep the walking dead from your gates, level after level across four worlds.")
set(CPACK_PACKAGE_CONTACT "Brindlecast team <brindlecast@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/brindlecast")
# The Debian packages of the libraries the executable links, read off the executable itself by
# dpkg-shlibdeps, so a library added to the build cannot be forgotten here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
