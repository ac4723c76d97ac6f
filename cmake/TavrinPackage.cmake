# The Debian package: `cpack --preset deb` after the release build. One package holds the
# application, wyb-list, the libraries with their development files, the data, the desktop
# files, the udev rules, the manual pages, copyright and changelog; its Depends come from
# dpkg-shlibdeps plus what is loaded at run time rather than linked: Qt's platform plug-ins
# and SVG image plug-in (no symbol of QtSvg is linked, yet every .svg picture needs it),
# GStreamer's device providers, zip/unzip.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR Tavrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Set up video capture cards, webcams and microphones")
# The extended description, one line of the control file per line here.
set(CPACK_PACKAGE_DESCRIPTION
    "Tavrin lists the attached capture cards, webcams and USB microphones,
shows what each one receives and changes their settings: HDCP, VRR, audio
levels, USB speed, encoder quality, LED lighting, EDID, HDMI version,
camera image controls and device names.

The package also holds wyb-list, a command-line lister of the devices, and
the device SDK, chip I/O, plug-in and platform libraries with their
headers, CMake package and pkg-config files.")
set(CPACK_PACKAGE_CONTACT "Tavrin developers <tavrin@tavrin.io>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# A program built against the libraries needs this version or a later one of the same SONAME
# (the SONAME changes with the major version): "=" would hold back every update of the package
# while such a program is installed.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Loaded at run time rather than linked, so dpkg-shlibdeps cannot see them: the platform and
# SVG image plug-ins, Qt's own translations (its file chooser in the chosen language), the media
# plug-ins, libcurl (opened at the first web request) and the archivers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, gstreamer1.0-plugins-base, \
gstreamer1.0-plugins-good, libcurl4, zip, unzip")
# Every language the application offers renders with these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, fonts-liberation")
# Building against the libraries: their pkg-config files require Qt6Core (and the plug-in
# library Qt6Network and Qt6Widgets), their CMake package finds Qt6.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-base-dev")
# The loader's cache is refreshed by a trigger, not by the maintainer scripts. The postrm
# also stands in for the one CPack would write, which would call ldconfig.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/postinst
    ${PROJECT_SOURCE_DIR}/packaging/debian/postrm
    ${PROJECT_SOURCE_DIR}/packaging/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
