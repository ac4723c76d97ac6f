#!/bin/sh
# Starts the real application on a virtual X server with a simulated card and kills the X server,
# as a log-out or a dropped remote display does: once the application has settled (window mapped,
# the device listed), and at a table of moments during a first start (no media-framework
# registry yet, so the SDK's start rebuilds it for seconds), counted from the application's
# connection to the server. Qt then leaves through exit(): the application must end by itself
# within a bound, with a status of its own, not by a signal (an abort from a thread handle, a
# crash in a static destructor, the SDK's start meeting what the exit took down), and with no
# sanitizer report.
# Usage: x_display_gone.sh <tavrin> <scenario.json> <work folder>. Exit 77 = skipped.
set -u
app=$1
scenario=$2
base=$3

# Seconds from the connection to the server: from Qt's own set-up through the SDK's start.
moments="0.1 0.3 0.5 0.8 1.2"

. "$(dirname "$0")/../../common/script-run.sh"
begin_run "$base" 280 Xvfb xwininfo xdpyinfo
xvfb=
app_pid=
busy=
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill -KILL "$xvfb" 2>/dev/null
    stop_busy_loops
    wait 2>/dev/null
}
trap cleanup EXIT
# A signal ends the run through its exit, so that the cleanup runs then too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
fail() {
    echo "FAIL: $1 (files in $work)"
    [ -n "${log:-}" ] && cat "$log"
    exit 1
}

# One busy loop per processor while a start runs, so that it lasts past the later moments
# however fast the machine is.
start_busy_loops() {
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        busy="$busy $!"
    done
}
stop_busy_loops() {
    for loop in $busy; do
        kill -KILL "$loop" 2>/dev/null
        wait "$loop" 2>/dev/null
    done
    busy=
}

. "$(dirname "$0")/../../common/own-x-display.sh"
. "$(dirname "$0")/../../common/x11-sanitizers.sh"
x11_sanitizer_options "$(dirname "$0")/../../common"
. "$(dirname "$0")/../../common/start-app.sh"

# Killed outright, as a display that drops goes; its lock and socket, which only a server that
# shuts down removes, are removed here so the display number is free again.
kill_x_server() {
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=
    rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"
}

# Waits for the application's end once its display has gone; sets status. The application
# notices at its next read of the connection; a bound, not a measure of speed.
wait_for_the_end() {
    gone=$(($(date +%s) + 60))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$(date +%s)" -ge "$gone" ] && fail "$1: the application did not end within 60 s of its display"
        sleep 0.1
    done
    wait "$app_pid"
    status=$?
    app_pid=
}

# Fails on an end by a signal, std::terminate or a sanitizer report.
check_the_end() {
    [ "$status" -gt 128 ] && fail "$1: the application ended by signal $((status - 128))"
    grep -q "terminate called" "$log" && fail "$1: std::terminate at the exit"
    grep -Eq "ERROR: (Address|Leak|Thread)Sanitizer|WARNING: ThreadSanitizer|runtime error:" \
        "$log" && fail "$1: a sanitizer report at the exit"
    grep -q "Bail out" "$log" && fail "$1: GLib gave up at the exit"
}

# Once settled: the window is mapped and the SDK has listed the card. One media-framework
# registry for this case: a sanitizer build scanning every plug-in anew may outlast the
# application's bound on the SDK's start, and list no device.
own_x_display 1024x768x24
GST_REGISTRY="$base/gst-registry.bin"
export GST_REGISTRY
start_app "$app" "$scenario" "$work/home"
log="$work/home/app.log"
until xwininfo -name Tavrin >/dev/null 2>&1 && grep -q "Device Path:" "$log"; do
    kill -0 "$app_pid" 2>/dev/null || fail "the application ended before the display went"
    late && fail "the application did not settle"
    sleep 0.2
done
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the application ended before the display went"
kill_x_server
wait_for_the_end "settled"
check_the_end "settled"
grep -q "X11 connection broke" "$log" || fail "the application did not see its display go"
echo "PASS: settled: the application ended with status $status when its display went"

# During a first start. The server reports each client's connection with its pid (-audit 2), so
# the moment counts from the application's own connection, not from its launch, which a busy
# machine delays by seconds. A run in which the server went while Qt set up its connection ends
# in Qt's own abort or crash in that set-up: it is reported, not counted.
xvfb_options="-audit 2"
counted=0
index=0
for moment in $moments; do
    index=$((index + 1))
    own_x_display 1024x768x24
    GST_REGISTRY="$work/gst-registry-$index.bin"
    export GST_REGISTRY
    start_busy_loops
    start_app "$app" "$scenario" "$work/home-$index"
    log="$work/home-$index/app.log"
    until grep -q "pid=$app_pid )" "$work/xvfb.log"; do
        kill -0 "$app_pid" 2>/dev/null || fail "$moment s: the application ended before it connected"
        late && fail "$moment s: the application did not connect to its display"
        sleep 0.01
    done
    sleep "$moment"
    settled=no
    grep -q "Device Path:" "$log" && settled=yes
    kill -0 "$app_pid" 2>/dev/null || fail "$moment s: the application ended before the display went"
    kill_x_server
    wait_for_the_end "$moment s"
    stop_busy_loops
    if grep -Eq "no Qt platform plugin could be initialized|in QGuiApplicationPrivate::createPlatformIntegration" \
        "$log"; then
        echo "NOT COUNTED: $moment s: the display went while Qt set up its connection"
        continue
    fi
    check_the_end "$moment s"
    counted=$((counted + 1))
    if [ "$settled" = yes ]; then
        echo "PASS: $moment s: status $status (the start had already ended)"
    else
        echo "PASS: $moment s: status $status"
    fi
done
[ "$counted" -gt 0 ] || fail "no moment fell after Qt's set-up"
rm -rf "$work"
