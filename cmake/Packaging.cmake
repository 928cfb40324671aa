# The Debian package: `cpack -G DEB` in the build folder makes
# kivmeter_<version>_<arch>.deb of everything installed (the program, not the
# font generator or the tests), stripped, with its dependencies computed from
# the shared libraries it links.
set(KIVMETER_PACKAGE_MAINTAINER
    "The kivmeter developers <maintainers@users.noreply.c-seed-6b33fd69.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivmeter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The kivmeter developers")
set(CPACK_PACKAGE_CONTACT ${KIVMETER_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "program the texts of KIV panel meters over RS-232")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "kivmeter writes the display name and display unit of each channel of a KIV\n"
    "panel meter (a VFD or LCD panel on an RS-232 line), and the print unit it\n"
    "prints. It draws every character from 16x16 GB2312 and 8x16 bitmap fonts,\n"
    "arranges it for the panel and writes it into the meter's display memory at\n"
    "the meter's pace. It has a Qt window, a command line for scripts and a\n"
    "simulated meter for trying it without hardware.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KIVMETER_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what the shared libraries need: libqt6gui6 only recommends the
# platform plugins that the window cannot open without.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The window's labels are Chinese. Its text fields take Latin and the symbols
# that the Chinese font leaves blank (℃) from DejaVu Sans Condensed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
