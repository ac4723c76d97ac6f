# For install(SCRIPT) code: the prefix of the running install, absolute and canonical.
# `cmake --install --prefix /` hands the scripts an empty prefix, and a relative one lies below
# the folder the install runs in, where file(INSTALL) puts the files.
function(tavrin_install_prefix out)
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    if(prefix STREQUAL "")
        set(prefix /)
    endif()
    cmake_path(ABSOLUTE_PATH prefix BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
    string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
    set(${out} "${prefix}" PARENT_SCOPE)
endfunction()
