#!/bin/sh
# Runs a test program on a virtual X server of its own with a window manager (openbox) on it, the
# way a desktop user's boxes are placed and stacked. Usage: with_window_manager.sh <program>
# [arguments]. Exit 77 = skipped (a tool is missing); otherwise the program's own exit code.
set -u
for tool in Xvfb openbox xdpyinfo xprop xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done

work=$(mktemp -d) || exit 1
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
deadline=$(($(date +%s) + 60))

# A server asked for a display number takes its lock file or stops at once, so runs side by side
# never share a display; the numbers tried start at one derived from this run's pid.
start_xvfb() {
    Xvfb ":$1" -screen 0 1366x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    until [ "$(cat "/tmp/.X$1-lock" 2>/dev/null | tr -d ' \n')" = "$xvfb" ] \
        && DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; do
        kill -0 "$xvfb" 2>/dev/null || return 1
        [ "$(date +%s)" -lt "$deadline" ] || { cat "$work/xvfb.log"; exit 1; }
        sleep 0.1
    done
}
number=$((100 + $$ % 800))
attempt=0
until start_xvfb "$number"; do
    wait "$xvfb" 2>/dev/null
    xvfb=
    attempt=$((attempt + 1))
    [ "$attempt" -lt 20 ] || { cat "$work/xvfb.log"; echo "no free display"; exit 1; }
    number=$((100 + (number - 100 + 37) % 800))
done
DISPLAY=":$number"
export DISPLAY

# The window manager is up once it has announced itself on the root window.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log"; echo "openbox ended"; exit 1; }
    [ "$(date +%s)" -lt "$deadline" ] || { cat "$work/openbox.log"; echo "no window manager"; exit 1; }
    sleep 0.1
done

# What the X11 platform's session libraries keep for the life of the process is no leak of ours.
LSAN_OPTIONS="suppressions=$(dirname "$0")/x11-session.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
QT_QPA_PLATFORM=xcb "$@"
