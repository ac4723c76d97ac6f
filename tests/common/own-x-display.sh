# Sourced by the test scripts that need an X server of their own. Defines
# own_x_display <screen>: starts Xvfb with that screen (e.g. 1366x768x24) on a free display,
# sets xvfb (its pid) and exports DISPLAY. Uses the caller's $work (for xvfb.log) and its
# late and fail functions (the caller's deadline and how it reports a failure), and the caller's
# xvfb_options when set (more options of the server, e.g. -audit 2 to log each client's pid).
#
# A server asked for a display number takes the display's lock file or stops at once, so two
# runs side by side never share a display. (Servers that pick a number themselves with
# -displayfd take no lock: two started together can both take :0, and the one that ends first
# removes the other's socket.) The numbers tried start at one derived from this run's pid.
own_x_display_try() {
    # -noreset: the server stays as it is when the first client ends.
    Xvfb ":$1" -screen 0 "$2" -nolisten tcp -noreset ${xvfb_options:-} >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    # Ours once its lock names our server and it answers; another run's server may answer too.
    until [ "$(cat "/tmp/.X$1-lock" 2>/dev/null | tr -d ' \n')" = "$xvfb" ] \
        && DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; do
        kill -0 "$xvfb" 2>/dev/null || return 1
        late && fail "Xvfb gave no display"
        sleep 0.1
    done
}

own_x_display() {
    number=$((100 + $$ % 800))
    attempt=0
    until own_x_display_try "$number" "$1"; do
        wait "$xvfb" 2>/dev/null
        xvfb=
        attempt=$((attempt + 1))
        [ "$attempt" -lt 20 ] || { cat "$work/xvfb.log"; fail "Xvfb found no free display"; }
        number=$((100 + (number - 100 + 37) % 800))
    done
    DISPLAY=":$number"
    export DISPLAY
}
