#!/bin/sh
# Starts the real application on a virtual X server with the all-models scenario, takes a
# screenshot from outside (ImageMagick's import) and checks that the device strip is drawn: the
# strip area must be non-uniform and differ from the same area of a run without devices.
# Usage: xvfb_screenshot.sh <tavrin> <all-models.json> <work folder>. Exit 77 = skipped.
# Copies may run side by side (two test runs in one build folder): each run has its own X server
# on a display of its own, and its own folder below the work folder, removed when the run
# passes.
set -u
app=$1
scenario=$2
base=$3

. "$(dirname "$0")/../../common/script-run.sh"
begin_run "$base" 270 Xvfb import convert compare xwininfo xdpyinfo
xvfb=
app_pid=
# A run that ended by itself failed, e.g. on a sanitizer report, which ends the program.
check_alive() {
    kill -0 "$app_pid" 2>/dev/null && return
    cat "$home/app.log"
    # Say whether the X server went first: the application cannot outlive its display.
    xdpyinfo >/dev/null 2>&1 || { cat "$work/xvfb.log"; fail "the X server went before run $name"; }
    fail "run $name ended"
}
stop_app() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
        app_pid=
    fi
}
. "$(dirname "$0")/../../common/stop-process.sh"
cleanup() {
    stop_app
    [ -n "$xvfb" ] && stop_process "$xvfb"
}
trap cleanup EXIT
# A signal ends the run through its exit, so that the cleanup runs then too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
fail() {
    echo "FAIL: $1 (files in $work)"
    exit 1
}

. "$(dirname "$0")/../../common/own-x-display.sh"
own_x_display 1024x768x24
. "$(dirname "$0")/../../common/x11-sanitizers.sh"
x11_sanitizer_options "$(dirname "$0")/../../common"
. "$(dirname "$0")/../../common/start-app.sh"

empty="$work/empty.json"
echo '{"devices": []}' >"$empty"

# Starts one run and answers its window id once it is mapped.
start() {
    name=$1
    home="$work/$name"
    start_app "$app" "$2" "$home"
    until xwininfo -name Tavrin >/dev/null 2>&1; do
        check_alive
        late && { cat "$home/app.log"; fail "no window in run $name"; }
        sleep 0.1
    done
    id=$(xwininfo -name Tavrin | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$id" ] || fail "no window id in run $name"
}

# The strip: the top band of the content area (window x 174..788, y 45..165).
strip="614x120+174+45"

# The run without devices is the reference; its strip area only has to be painted once.
start nodevices "$empty"
sleep 1.5
import -window "$id" "$work/nodevices/shot.png" || fail "no screenshot of the run without devices"
check_alive
stop_app

# With devices the strip fills in when the SDK has found them: look again until it is drawn.
start devices "$scenario"
while :; do
    check_alive
    if import -window "$id" "$work/devices/shot.png"; then
        spread=$(convert "$work/devices/shot.png" -crop "$strip" +repage -colorspace Gray \
                 -format "%[fx:standard_deviation]" info:)
        diff=$(compare -metric AE -fuzz 5% "$work/devices/shot.png[$strip]" \
               "$work/nodevices/shot.png[$strip]" null: 2>&1)
        ok=$(awk -v s="$spread" -v d="$diff" 'BEGIN { print (s > 0.02 && d + 0 > 2000) ? 1 : 0 }')
        [ "$ok" = 1 ] && break
    fi
    late && fail "the strip area looks blank (spread ${spread:-?}, differing ${diff:-?})"
    sleep 0.5
done
check_alive
stop_app
echo "strip spread $spread, pixels differing from the run without devices: $diff"
echo "PASS: strip drawn"
rm -rf "$work"
