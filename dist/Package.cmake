# The Debian package, built by CPack from the install rules above. Library
# dependencies come from what the programs link (dpkg-shlibdeps); what they
# load at run time without linking it (Qt plugins, the soundfont, fonts) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quor developers")
set(CPACK_PACKAGE_CONTACT "The Quor developers <quor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game for two partnerships")
set(CPACK_PACKAGE_DESCRIPTION
    "Quor is a card game for four seats in two partnerships with a 52-card deck: an auction for
the contract in five strains, thirteen tricks, and a score from what the tricks hold. The computer
plays the other seats; network tables, rated play and tournaments through the online service.
Includes quor-cli, the command-line companion, and quor-service, the online service.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fluid-soundfont-gm, fonts-comic-neue, fonts-dejavu, fonts-liberation2, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
include(CPack)
