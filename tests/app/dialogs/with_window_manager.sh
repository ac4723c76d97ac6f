#!/bin/sh
# Runs a test program on a virtual X server of its own with a window manager on it, the way a
# desktop user's boxes are placed and stacked. Usage: with_window_manager.sh <program>
# [arguments]. The manager is openbox, or the one TAVRIN_TEST_WINDOW_MANAGER names (fluxbox).
# Exit 77 = skipped (a tool is missing); otherwise the program's own exit code.
set -u
manager=${TAVRIN_TEST_WINDOW_MANAGER:-openbox}
for tool in Xvfb "$manager" xdpyinfo xprop xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done

work=$(mktemp -d) || exit 1
# No session bus for what runs here: a path where none listens fails at once, where a missing
# one makes libdbus fork to launch one, and that child of a sanitizer build can deadlock before
# its exec (see start-app.sh).
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
export DBUS_SESSION_BUS_ADDRESS
xvfb=
wm=
. "$(dirname "$0")/../../common/stop-process.sh"
cleanup() {
    [ -n "$wm" ] && stop_process "$wm"
    [ -n "$xvfb" ] && stop_process "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT
# A signal ends the run through its exit, so that the cleanup runs then too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
deadline=$(($(date +%s) + 60))

late() {
    [ "$(date +%s)" -ge "$deadline" ]
}
fail() {
    echo "FAIL: $1"
    exit 1
}
. "$(dirname "$0")/../../common/own-x-display.sh"
own_x_display 1366x768x24

# The window manager is up once it has announced itself on the root window. It keeps what it
# writes in its home (fluxbox makes its settings there) inside this run's folder.
start_manager() {
    case $manager in
    openbox) HOME=$work exec openbox --sm-disable ;;
    *) HOME=$work exec "$manager" ;;
    esac
}
start_manager >"$work/wm.log" 2>&1 &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null || { cat "$work/wm.log"; fail "$manager ended"; }
    late && { cat "$work/wm.log"; fail "no window manager"; }
    sleep 0.1
done

. "$(dirname "$0")/../../common/x11-sanitizers.sh"
x11_sanitizer_options "$(dirname "$0")/../../common"
QT_QPA_PLATFORM=xcb "$@"
