# The Debian package of everything `cmake --install` puts in place (./package
# makes it with `cpack -G DEB`, in a build configured for the prefix /usr).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbeny)
set(CPACK_PACKAGE_VENDOR Orbeny)
set(CPACK_PACKAGE_CONTACT "Orbeny maintainers <maintainers@orbeny.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cabinet shop suite: cabinet planner, cut lists, door lists")
file(READ ${PROJECT_SOURCE_DIR}/packaging/debian/description CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, as dpkg-shlibdeps finds them in the
# binaries; beside them what they load or use by name: the print service's
# library (loaded when the first printout needs it) and the fonts that stand
# in for the ones the windows and printouts name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
