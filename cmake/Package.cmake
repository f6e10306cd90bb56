# The Debian package: the game, the tool, libtessellon with its headers and CMake package, the
# shipped maps, the menu entry, icon, metainfo and manual pages. The Tessellon demo and the
# Designer plugin are for developers and stay out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mutuara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Mutuara developers")
set(CPACK_PACKAGE_CONTACT "The Mutuara developers <mutuara@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "economics board game on a hexagonal map")
set(CPACK_PACKAGE_DESCRIPTION
  "Mutuara is a board game about economics for one to six players who share one computer. \
Over three generations each player founds cities on a map of hexagonal cells, harvests, builds \
transportation lines, educates the cities and trades, in four game types: Barter, Majority \
Rule, Making Money and Autonomy. The package also holds mutuara-tool and the Tessellon hex \
board library with its headers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL Unspecified Tessellon)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries from dpkg-shlibdeps; the windowing and SVG plugins Qt loads at run time on top.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/tessellon)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
include(CPack)
