#!/bin/sh
# Starts the real application on a virtual X server with a simulated card, waits until it has
# settled (window mapped, the device listed), then kills the X server, as a log-out or a dropped
# remote display does. Qt then leaves through exit(): the application must end by itself within
# a bound, with a status of its own, not by a signal (an abort from a thread handle or a crash in
# a static destructor).
# Usage: x_display_gone.sh <tavrin> <scenario.json> <work folder>. Exit 77 = skipped.
set -u
app=$1
scenario=$2
base=$3

. "$(dirname "$0")/../../common/script-run.sh"
begin_run "$base" 240 Xvfb xwininfo xdpyinfo
xvfb=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill -KILL "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
fail() {
    echo "FAIL: $1 (files in $work)"
    [ -n "${log:-}" ] && cat "$log"
    exit 1
}

. "$(dirname "$0")/../../common/own-x-display.sh"
own_x_display 1024x768x24
. "$(dirname "$0")/../../common/x11-sanitizers.sh"
x11_sanitizer_options "$(dirname "$0")/../../common"

. "$(dirname "$0")/../../common/start-app.sh"
# One media-framework registry for the runs of this test: a sanitizer build scanning every
# plug-in anew may outlast the application's bound on the SDK's start, and list no device.
GST_REGISTRY="$base/gst-registry.bin"
export GST_REGISTRY
start_app "$app" "$scenario" "$work/home"
log="$work/home/app.log"

# Settled: the window is mapped and the SDK has listed the card.
until xwininfo -name Tavrin >/dev/null 2>&1 && grep -q "Device Path:" "$log"; do
    kill -0 "$app_pid" 2>/dev/null || fail "the application ended before the display went"
    late && fail "the application did not settle"
    sleep 0.2
done
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the application ended before the display went"

# Killed outright, as a display that drops goes; its lock and socket, which only a server that
# shuts down removes, are removed here so the display number is free again.
kill -KILL "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=
rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"

# The application notices at its next read of the connection; a bound, not a measure of speed.
gone=$(($(date +%s) + 60))
while kill -0 "$app_pid" 2>/dev/null; do
    [ "$(date +%s)" -ge "$gone" ] && fail "the application did not end within 60 s of its display"
    sleep 0.1
done
wait "$app_pid"
status=$?
app_pid=

[ "$status" -gt 128 ] && fail "the application ended by signal $((status - 128))"
grep -q "terminate called" "$log" && fail "std::terminate at the exit"
grep -Eq "ERROR: (Address|Leak|Thread)Sanitizer|WARNING: ThreadSanitizer|runtime error:" \
    "$log" && fail "a sanitizer report at the exit"
grep -q "X11 connection broke" "$log" || fail "the application did not see its display go"
echo "PASS: the application ended with status $status when its display went"
rm -rf "$work"
