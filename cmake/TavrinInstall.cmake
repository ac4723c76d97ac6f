# Installs the shared libraries as deliverables of their own: versioned file names with a
# SONAME, their public headers under include/, one CMake package (find_package(Tavrin
# COMPONENTS ...)) exporting every library as Tavrin::<name>, and a pkg-config file each.
#
# Install components: Runtime (the versioned libraries), Development (headers, the unversioned
# link names, CMake and pkg-config files); the programs and desktop files go to Application.

include(CMakePackageConfigHelpers)

set(TAVRIN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tavrin)
set(TAVRIN_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# tavrin_pc_dir(<out> <base> <dir>): a GNUInstallDirs folder as a pkg-config value, below
# <base> (a variable reference) when relative, as it is when absolute; canonical either way.
function(tavrin_pc_dir out base dir)
    cmake_path(SET dir NORMALIZE "${dir}")
    string(REGEX REPLACE "(.)/+$" "\\1" dir "${dir}")
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${base}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

# tavrin_install_library(<target> SOVERSION <n> HEADERS <dir> DESCRIPTION <text>
#                        [REQUIRES <module>...])
# SOVERSION is the library's own ABI number, its SONAME's: it moves only when that library's
# ABI breaks (scripts/abi-check holds it to its stored ABI), so a program built against a
# library whose ABI stayed keeps running after an update. The file's version begins with it,
# so that the file name shows its SONAME, followed by the project's minor and patch numbers
# (libchipio.so.1 -> libchipio.so.1.0.0 in Tavrin 2.0.0). HEADERS is the folder whose
# subfolders hold the public headers (installed as they are, so "wybsdk/WybCore.h" stays the
# include name); REQUIRES are the pkg-config modules the public headers need (the libraries'
# public link dependencies).
function(tavrin_install_library target)
    cmake_parse_arguments(L "" "SOVERSION;HEADERS;DESCRIPTION" "REQUIRES" ${ARGN})
    if(NOT L_SOVERSION MATCHES "^[0-9]+$")
        message(FATAL_ERROR "tavrin_install_library(${target}): SOVERSION must be a number")
    endif()
    set_target_properties(${target} PROPERTIES
        VERSION ${L_SOVERSION}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}
        SOVERSION ${L_SOVERSION}
        # Installed side by side, the libraries find each other next to themselves.
        INSTALL_RPATH "$ORIGIN")
    # The debug information of every class the library uses, not only of those whose vtable it
    # emits: the ABI check reads the virtual members of a public interface that the library
    # only calls (its clients implement it) from there.
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU>:-femit-class-debug-always>
        $<$<CXX_COMPILER_ID:Clang>:-fstandalone-debug>)
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${L_HEADERS}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    install(TARGETS ${target} EXPORT TavrinTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
                NAMELINK_COMPONENT Development)
    install(DIRECTORY ${L_HEADERS}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
            COMPONENT Development FILES_MATCHING PATTERN "*.h")

    # The usual layout, every folder canonical below ${prefix}, so the flags read
    # -I/usr/include rather than a path through the .pc file's own folder. The install writes
    # its own prefix into the first line (see tavrin_install_package).
    tavrin_pc_dir(pc_libdir "\${exec_prefix}" "${CMAKE_INSTALL_LIBDIR}")
    tavrin_pc_dir(pc_includedir "\${prefix}" "${CMAKE_INSTALL_INCLUDEDIR}")
    list(JOIN L_REQUIRES " " pc_requires)
    set(pc ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc)
    file(CONFIGURE OUTPUT ${pc} CONTENT "prefix=${CMAKE_INSTALL_PREFIX}
exec_prefix=\${prefix}
libdir=${pc_libdir}
includedir=${pc_includedir}

Name: ${target}
Description: ${L_DESCRIPTION}
Version: ${PROJECT_VERSION}
Requires: ${pc_requires}
Libs: -L\${libdir} -l${target}
Cflags: -I\${includedir}
" @ONLY)
    install(FILES ${pc} DESTINATION ${TAVRIN_INSTALL_PKGCONFIGDIR} COMPONENT Development)
    set_property(GLOBAL APPEND PROPERTY TAVRIN_PKGCONFIG_NAMES ${target})
    set_property(GLOBAL APPEND PROPERTY TAVRIN_ABI_LIBRARIES
        "${target}\t$<TARGET_FILE:${target}>\t${L_HEADERS}\n")
endfunction()

# The package files; called once, after every library has been declared.
function(tavrin_install_package)
    install(EXPORT TavrinTargets NAMESPACE Tavrin:: DESTINATION ${TAVRIN_INSTALL_CMAKEDIR}
            COMPONENT Development)
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TavrinConfig.cmake.in
        ${PROJECT_BINARY_DIR}/cmake/TavrinConfig.cmake
        INSTALL_DESTINATION ${TAVRIN_INSTALL_CMAKEDIR})
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/cmake/TavrinConfigVersion.cmake
        COMPATIBILITY SameMajorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/cmake/TavrinConfig.cmake
                  ${PROJECT_BINARY_DIR}/cmake/TavrinConfigVersion.cmake
            DESTINATION ${TAVRIN_INSTALL_CMAKEDIR} COMPONENT Development)

    # `cmake --install --prefix` may choose another prefix than the configure did: the
    # installed pkg-config files get the install's.
    get_property(pc_names GLOBAL PROPERTY TAVRIN_PKGCONFIG_NAMES)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/InstallPkgConfigPrefix.cmake.in
        ${PROJECT_BINARY_DIR}/cmake/InstallPkgConfigPrefix.cmake @ONLY)
    install(SCRIPT ${PROJECT_BINARY_DIR}/cmake/InstallPkgConfigPrefix.cmake COMPONENT Development)

    # What scripts/abi-check compares with the stored ABIs: a line per library, its name, its
    # built file and the folder of its public headers, tab-separated.
    get_property(abi_libraries GLOBAL PROPERTY TAVRIN_ABI_LIBRARIES)
    list(JOIN abi_libraries "" abi_libraries)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/tavrin-libraries.txt CONTENT "${abi_libraries}")
endfunction()
