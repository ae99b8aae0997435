# `cpack -G DEB` in the build folder makes the Debian package of the installation; the
# packages of the libraries the programs use are found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME moonscope)
set(CPACK_PACKAGE_VENDOR "Moonscope Plotter developers")
# A role address of the project, as the copyright file and the changelog name it.
set(CPACK_PACKAGE_CONTACT "Moonscope Plotter developers <maintainers@moonscope.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows where Jupiter's four large moons stand")
set(CPACK_PACKAGE_DESCRIPTION
    "Moonscope Plotter shows Io, Europa, Ganymede and Callisto as seen in a\n\
telescope, as curves over the coming seven days and as seen from above\n\
Jupiter, for the clock or any moment typed in, and the moons at the impacts\n\
of comet Shoemaker-Levy 9 in July 1994.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's first release of this version, as packaging/changelog.Debian's newest entry.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# moonscope-chart reads its fonts from their files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
