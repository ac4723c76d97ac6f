# ThreadSanitizer's options for every program the tests start: a report ends the program, so
# the test that started it fails.
set(TAVRIN_TEST_TSAN_OPTIONS
    "suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1:exitcode=66")

# The maker's services at a closed loopback port, for the programs that build every form the
# way the window does (whose settings pages check for updates by themselves): no test looks a
# real host up, and every check fails at once as offline. Appended to a test's environment.
set(TAVRIN_TEST_OFFLINE_SERVICES
    "TAVRIN_ANALYTICS_URL=http://127.0.0.1:9" "TAVRIN_WEB_URL=http://127.0.0.1:9"
    "TAVRIN_API_URL=http://127.0.0.1:9" "TAVRIN_PROBE_URL=http://127.0.0.1:9"
    "TAVRIN_CONTENT_URL=http://127.0.0.1:9" "TAVRIN_CONTENT_TEST_URL=http://127.0.0.1:9"
    "TAVRIN_SWINFO_URL=http://127.0.0.1:9/software_api.php"
    "TAVRIN_SWINFO_TEST_URL=http://127.0.0.1:9/software_api.php")

# tavrin_add_test(NAME name SOURCES ... LIBS ... LABELS unit|sim|gui [GUI] [WRAPPER script])
# One executable per test folder; GUI tests get a QApplication, the others a
# QCoreApplication, both on the offscreen platform. A WRAPPER script runs the program (given as
# its argument) on a display of its own instead, and exits 77 to skip.
function(tavrin_add_test)
    cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;WRAPPER" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    if(T_GUI)
        target_link_libraries(${T_NAME} PRIVATE tavrin_gui_test_main)
    else()
        target_link_libraries(${T_NAME} PRIVATE tavrin_test_main)
    endif()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
    set_target_properties(${T_NAME} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(T_WRAPPER)
        add_test(NAME ${T_NAME} COMMAND ${T_WRAPPER} $<TARGET_FILE:${T_NAME}>)
        set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77)
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    endif()
    # A guard against a hung program, not a measure of speed: every wait inside a test has its
    # own bound. Two sanitizer suites at once on a busy machine run the GUI programs five to ten
    # times slower than alone.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 900)
    endif()
    # Each test program gets its own runtime, config and data folders, so named locks and
    # settings of test programs running in parallel (or of the user's session) never meet.
    # The test main makes a private folder below each for every process, so two test runs in
    # one build folder (or two copies of one program) never meet either.
    set(home ${PROJECT_BINARY_DIR}/tests/home/${T_NAME})
    file(MAKE_DIRECTORY ${home}/runtime ${home}/config ${home}/data ${home}/cache)
    # The session bus: a path where no bus listens. With none named, libdbus launches one, forking
    # from a thread of the program (Qt's accessibility bridge asks for the bus at a window's
    # first text), and a child forked from a sanitizer build can deadlock in the allocator before
    # its exec, leaving the program waiting for that bus for good. A dead address fails at once,
    # without a fork. A test that needs a bus starts one of its own.
    set(no_bus "DBUS_SESSION_BUS_ADDRESS=unix:path=${home}/no-session-bus")
    set_tests_properties(${T_NAME} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "XDG_RUNTIME_DIR=${home}/runtime;XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;QT_QPA_PLATFORM=offscreen;TAVRIN_TIME_SCALE=0.01;TAVRIN_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;TAVRIN_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=${TAVRIN_TEST_TSAN_OPTIONS};${no_bus}")
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(tavrin_add_test_subdirs)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT children)
    foreach(child IN LISTS children)
        get_filename_component(dir ${child} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()
