# Sourced by the test scripts that start the real application on a display of their own.
# Defines begin_run <base folder> <seconds> <tool>...: exits 77 (skipped) when one of the tools
# is not installed, makes this run's own folder below the base (set in work: copies of a script
# may run side by side) and sets the deadline that late answers against. Every wait of a script
# is bounded by that one deadline, inside the test's time-out, so a run that takes too long says
# where it stopped; a sanitizer build on a busy machine is slow to start.
begin_run() {
    base=$1
    seconds=$2
    shift 2
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
    done
    mkdir -p "$base"
    work=$(mktemp -d "$base/run-XXXXXX") || exit 1
    deadline=$(($(date +%s) + seconds))
}

late() {
    [ "$(date +%s)" -ge "$deadline" ]
}
