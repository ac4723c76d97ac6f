# The files an installation must hold, shared by the installed-tree and package checks.

# The shared libraries: name | the number of its SONAME (its own ABI's, not the project's
# major version) | folder of its public headers | one of them.
tavrin_libraries=(
    wybsdk:2:wybsdk:WybCore.h
    chipio:1:chipio:chipio.h
    WybPluginLib:1:pluginlib:PluginManager.h
    wybplatform:1:wybplatform:Platform.h
)

# library_file_version SOVERSION VERSION: the version a library's file carries, its SONAME's
# number followed by the project's (VERSION's) minor and patch numbers.
library_file_version() {
    echo "$1.${2#*.}"
}

# expected_paths PREFIX LIBDIR UDEV_RULES_DIR VERSION: one absolute path a line; LIBDIR is
# relative to PREFIX.
expected_paths() {
    local prefix=$1 libdir=$2 udev=$3 version=$4
    echo "$prefix/bin/tavrin"
    echo "$prefix/bin/wyb-list"
    echo "$udev/60-tavrin.rules"
    echo "$prefix/share/applications/tavrin.desktop"
    echo "$prefix/share/metainfo/io.tavrin.Tavrin.metainfo.xml"
    echo "$prefix/share/icons/hicolor/scalable/apps/tavrin.svg"
    local size
    for size in 48 128 256; do
        echo "$prefix/share/icons/hicolor/${size}x${size}/apps/tavrin.png"
    done
    echo "$prefix/share/tavrin/usb"
    echo "$prefix/share/man/man1/tavrin.1.gz"
    echo "$prefix/share/man/man1/wyb-list.1.gz"
    echo "$prefix/share/doc/tavrin/copyright"
    echo "$prefix/share/doc/tavrin/changelog.gz"
    echo "$prefix/$libdir/cmake/Tavrin/TavrinConfig.cmake"
    echo "$prefix/$libdir/cmake/Tavrin/TavrinConfigVersion.cmake"
    echo "$prefix/$libdir/cmake/Tavrin/TavrinTargets.cmake"
    local row lib soversion headers header
    for row in "${tavrin_libraries[@]}"; do
        IFS=: read -r lib soversion headers header <<<"$row"
        echo "$prefix/$libdir/lib$lib.so.$(library_file_version "$soversion" "$version")"
        echo "$prefix/$libdir/lib$lib.so.$soversion"
        echo "$prefix/$libdir/lib$lib.so"
        echo "$prefix/$libdir/pkgconfig/$lib.pc"
        echo "$prefix/include/$headers/$header"
    done
}
