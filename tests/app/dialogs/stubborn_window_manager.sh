#!/bin/sh
# with_window_manager.sh with a window manager that does not end on SIGTERM, as fluxbox once
# deadlocked in its own handler: the wrapper must still return once its program has run, and the
# manager must be gone by then, not left running.
# Usage: stubborn_window_manager.sh <work folder>. Exit 77 = skipped.
set -u
base=$1

. "$(dirname "$0")/../../common/script-run.sh"
begin_run "$base" 120 Xvfb xprop xdpyinfo xwininfo timeout
fail() {
    echo "FAIL: $1 (files in $work)"
    exit 1
}
# Ends the stand-in whatever the wrapper did with it, so that a failed run leaves nothing behind.
cleanup() {
    if [ -s "$work/manager.pid" ]; then
        kill -KILL "$(cat "$work/manager.pid")" 2>/dev/null
    fi
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The stand-in announces itself where the wrapper looks for a manager (xprop cannot write a
# window id, so the announcement is a text that reads as one), then sleeps with SIGTERM ignored,
# as one process: the pid the wrapper holds.
manager="$work/stubborn-manager"
cat >"$manager" <<'SCRIPT'
#!/bin/sh
trap '' TERM
echo $$ >"$STUBBORN_MANAGER_PID"
xprop -root -f _NET_SUPPORTING_WM_CHECK 8s -set _NET_SUPPORTING_WM_CHECK "window id" || exit 1
exec sleep 600
SCRIPT
chmod +x "$manager"

# The outer bound only guards the suite against a wrapper that hangs; the wrapper's own wait for
# the manager is a few seconds.
STUBBORN_MANAGER_PID="$work/manager.pid" TAVRIN_TEST_WINDOW_MANAGER="$manager" \
    timeout -k 10 60 "$(dirname "$0")/with_window_manager.sh" true
status=$?
[ "$status" -eq 77 ] && exit 77
[ -s "$work/manager.pid" ] || fail "the stand-in manager never started (status $status)"
pid=$(cat "$work/manager.pid")
[ "$status" -eq 124 ] || [ "$status" -eq 137 ] && fail "the wrapper was held by its manager"
[ "$status" -eq 0 ] || fail "the wrapper answered $status"
kill -0 "$pid" 2>/dev/null && fail "the manager outlived the wrapper"
echo "PASS: the wrapper returned and its manager is gone"
rm -rf "$work"
