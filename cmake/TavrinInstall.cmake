# Installs the shared libraries as deliverables of their own: versioned file names with a
# SONAME, their public headers under include/, one CMake package (find_package(Tavrin
# COMPONENTS ...)) exporting every library as Tavrin::<name>, and a pkg-config file each.
#
# Install components: Runtime (the versioned libraries), Development (headers, the unversioned
# link names, CMake and pkg-config files); the programs and desktop files go to Application.

include(CMakePackageConfigHelpers)

set(TAVRIN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tavrin)
set(TAVRIN_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# tavrin_install_library(<target> HEADERS <dir> DESCRIPTION <text> [REQUIRES <module>...])
# HEADERS is the folder whose subfolders hold the public headers (installed as they are, so
# "wybsdk/WybCore.h" stays the include name); REQUIRES are the pkg-config modules the public
# headers need (the libraries' public link dependencies).
function(tavrin_install_library target)
    cmake_parse_arguments(L "" "HEADERS;DESCRIPTION" "REQUIRES" ${ARGN})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        # Installed side by side, the libraries find each other next to themselves.
        INSTALL_RPATH "$ORIGIN")
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${L_HEADERS}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    install(TARGETS ${target} EXPORT TavrinTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
                NAMELINK_COMPONENT Development)
    install(DIRECTORY ${L_HEADERS}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
            COMPONENT Development FILES_MATCHING PATTERN "*.h")

    # Paths relative to the .pc file, so the file stays right under any prefix or DESTDIR.
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
        set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
        set(pc_libdir "${CMAKE_INSTALL_FULL_LIBDIR}")
        set(pc_includedir "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
    else()
        file(RELATIVE_PATH up /root/${TAVRIN_INSTALL_PKGCONFIGDIR} /root)
        string(REGEX REPLACE "/$" "" up "${up}")
        set(pc_prefix "\${pcfiledir}/${up}")
        set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
        set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
    endif()
    list(JOIN L_REQUIRES " " pc_requires)
    set(pc ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc)
    file(CONFIGURE OUTPUT ${pc} CONTENT "prefix=${pc_prefix}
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
endfunction()
