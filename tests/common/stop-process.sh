# Sourced by the test scripts that start helper processes of their own (the X server, a window
# manager). Defines stop_process <pid>: asks the process to end (SIGTERM), gives it a few seconds,
# kills it (SIGKILL) if it is still there, and reaps it. A helper that does not end on SIGTERM
# must not hold the run for good: fluxbox once deadlocked in its own SIGTERM handler under a
# tracer, and an unbounded wait for it held the whole suite.
stop_process() {
    if kill "$1" 2>/dev/null; then
        # The shell reaps an ended child at its next command, so kill -0 sees it gone after a
        # sleep.
        polls=0
        while kill -0 "$1" 2>/dev/null && [ "$polls" -lt 50 ]; do
            sleep 0.1
            polls=$((polls + 1))
        done
        kill -KILL "$1" 2>/dev/null
    fi
    wait "$1" 2>/dev/null
}
