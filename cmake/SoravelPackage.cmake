# Installing the suite like any desktop program, and its Debian package:
#   cmake --build DIR --target soravel --target soravel_icons --target soravel_docs && cd DIR && cpack -G DEB
# (scripts/package does this in its own hardened Release build). The package
# installs under /usr: the binary, the menu entry, the icons, the metainfo,
# the manual page, the changelog and the copyright.

# The date of the release named by the project's version, for the metainfo.
set(SORAVEL_RELEASE_DATE 2026-12-13)

add_subdirectory(packaging)

# `install` and CPack install what is built and no more: building every test
# and tool first would only slow the package build down.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME soravel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe Soravel")
set(CPACK_PACKAGE_CONTACT "Équipe Soravel <soravel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulations interactives de physique et de chimie pour le lycée")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Soravel réunit des simulations de physique et de chimie pour les classes
de Seconde, Première et Terminale S : banc d'optique, ondes sur une corde,
gravitation et satellites, transformation chimique, gaz, décroissance
radioactive. Tous les textes sont en français.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES TRUE)
# The libraries come from dpkg-shlibdeps; the rest is what the suite needs at
# run time without linking it: the fonts its designs are mapped to, and Qt's
# own French texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
