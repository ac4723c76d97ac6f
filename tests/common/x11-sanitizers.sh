# Sourced by the test scripts that run a program on the X11 platform (with_window_manager.sh, the
# real window's screenshot). Defines x11_sanitizer_options: adds the X11 platform's suppressions
# to the sanitizers' options for what those scripts start. Uses the caller's $work (for the
# joined thread-check file) and its fail function; its argument is the folder of this file.
#
# The X11 platform runs its own threads and keeps its own memory inside libraries built without
# the sanitizers (the X connection, libdbus, the fonts); what they hold for the life of the
# process is no leak of ours, nor are the races ThreadSanitizer sees inside them. The project's
# own code stays checked.
x11_sanitizer_options() {
    common=$1
    LSAN_OPTIONS="suppressions=$common/x11-session.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export LSAN_OPTIONS
    # ThreadSanitizer reads one suppressions file, the last one named: the suite's, with the X11
    # platform's added.
    suite=$(printf '%s' "${TSAN_OPTIONS:-}" | tr ':' '\n' | sed -n 's/^suppressions=//p' | tail -n 1)
    cat ${suite:+"$suite"} "$common/x11-session.tsan.supp" >"$work/tsan.supp" \
        || fail "no thread-check suppressions"
    TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=$work/tsan.supp"
    export TSAN_OPTIONS
}
