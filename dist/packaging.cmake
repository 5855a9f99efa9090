# The Debian package: `cpack -G DEB` in the build folder writes
# pennant_<version>_<arch>.deb, its library dependencies found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pennant)
set(CPACK_PACKAGE_VENDOR "Pennant")
set(CPACK_PACKAGE_CONTACT "Pennant maintainers <maintainers@pennant.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launch bar for the X11 desktop")
# CPack puts the one space before each line that makes apt wrap it.
set(CPACK_PACKAGE_DESCRIPTION
  "A strip along the top or bottom of the screen with one menu bar: the
product menu, a Task List of the running windows, up to seven menus of
programs to launch and a clock; an hourly chime, a startup list, a
background picture and reminders.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its X11 platform plugin at run time: no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xterm | x-terminal-emulator")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "dosbox, wine")
include(CPack)
