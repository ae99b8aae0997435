# `cpack -G DEB` in the build folder makes the Debian package of the installation; the
# packages of the libraries the programs use are found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME moonscope)
set(CPACK_PACKAGE_VENDOR "Moonscope Plotter developers")
set(CPACK_PACKAGE_CONTACT "Moonscope Plotter developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows where Jupiter's four large moons stand")
set(CPACK_PACKAGE_DESCRIPTION
    "Moonscope Plotter shows Io, Europa, Ganymede and Callisto as seen in a telescope,\n\
as curves over the coming seven days and as seen from above Jupiter, for the clock or\n\
any moment typed in, and the moons at the impacts of comet Shoemaker-Levy 9 in July 1994.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
