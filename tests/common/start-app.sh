# Sourced by the test scripts that start the real application on an X display of their own.
# Defines start_app <tavrin> <scenario> <home>: makes private XDG folders below <home> (a fresh
# first start would open the consent box over the window, so the notices are marked as shown),
# starts the application on the X11 platform with the scenario, its output in <home>/app.log,
# and sets app_pid. The web services point at a closed loopback port: a run never reaches out of
# the machine. The session bus is a path in <home> where no bus listens: with none named, libdbus
# launches one at the window's first text (Qt's accessibility bridge asks for it), forking from
# a thread of the application, and a child forked from a sanitizer build can deadlock in the
# allocator before its exec, leaving the window waiting for that bus for good. A dead address
# fails at once, without a fork.
start_app() {
    mkdir -p "$3/runtime" "$3/config/Tavrin" "$3/data" "$3/cache"
    chmod 700 "$3/runtime"
    cat >"$3/config/Tavrin/CommonSetting" <<'INI'
[General]
FirstExecuteProgram=false
EndofServiceNotice=false
INI
    closed=http://127.0.0.1:9
    XDG_RUNTIME_DIR="$3/runtime" XDG_CONFIG_HOME="$3/config" XDG_DATA_HOME="$3/data" \
    XDG_CACHE_HOME="$3/cache" TAVRIN_SIMULATE="$2" QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$3/no-session-bus" \
    TAVRIN_ANALYTICS_URL=$closed TAVRIN_WEB_URL=$closed TAVRIN_API_URL=$closed \
    TAVRIN_PROBE_URL=$closed TAVRIN_CONTENT_URL=$closed TAVRIN_CONTENT_TEST_URL=$closed \
    TAVRIN_SWINFO_URL=$closed/software_api.php TAVRIN_SWINFO_TEST_URL=$closed/software_api.php \
        "$1" >"$3/app.log" 2>&1 &
    app_pid=$!
}
