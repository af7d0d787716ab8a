#!/usr/bin/env bash
# The start check (tools/start-check.sh) passes a program only when its own main window comes up
# and stays up, the program still answering at the end, and it printed no warning of Qt's: a
# command that exits at once, one that crashes at start, a program that closes before the seconds
# are up, one that hangs once its window is up, a message box of another program carrying the
# program's caption, and a program printing a warning Qt gives no category all fail it, and the
# program itself passes. Skipped (77) where no X server can run.
# Usage: start-check_test.sh PATH-OF-MAROVIN
set -uo pipefail
program=${1:?usage: $0 PATH-OF-MAROVIN}
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/start-check.sh"

# The check keeps its runtime folder and its log under TMPDIR: here a folder of the test's own.
scratch=$(mktemp -d --tmpdir marovin-start-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
export TMPDIR=$scratch/tmp

failures=0
# expect STATUS WORDS -- ARGS...: the check, given ARGS, ends with STATUS and says WORDS.
expect() {
    local want=$1 words=$2
    shift 3
    local out status
    out=$("$check" "$@" 2>&1)
    status=$?
    if [ "$status" -eq 3 ]; then
        echo "[  SKIPPED ] no X server can run here: $out"
        exit 77
    fi
    if [ "$status" -ne "$want" ] || ! grep -q -- "$words" <<<"$out"; then
        echo "FAILED: start-check $* ended $status, not $want with \"$words\":"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok: start-check $* ($status: $words)"
    fi
}

expect 1 "runtime $TMPDIR/marovin-start-xdg\..*, log $TMPDIR/marovin-start\." -- --seconds 1 -- \
    sh -c 'echo "runtime $XDG_RUNTIME_DIR, log $(readlink /proc/$$/fd/1)"'
expect 1 "ended (exit 0) before the program's window came up" -- --seconds 3 -- true
expect 1 "ended (exit 139) before the program's window came up" -- --seconds 3 -- \
    sh -c 'kill -SEGV $$'
# The splash takes three seconds; the main window then closes before the eight are up.
expect 1 "seconds after its window came up\|window went away" -- --seconds 8 -- \
    timeout 6 "$program"
# Hangs once it has said its main window is shown: stopped, it can no longer answer.
expect 1 "did not answer 3 seconds after" -- --seconds 3 --wait 120 -- bash -c '
    "$1" > >(while read -r line; do
        printf "%s\n" "$line"
        if [[ $line == "marovin: main window "*" shown" ]]; then
            kill -STOP "$(<"$2")"
        fi
    done) &
    echo $! >"$2"
    wait' hung "$program" "$scratch/hung.pid"
# A box of the program's caption, but not the program's main window.
expect 1 "main window did not come up within 10 seconds" -- --seconds 3 --wait 10 -- \
    xmessage -title Marovin 'Error: the problem file cannot be read'
# Qt prints this warning without a category.
expect 1 "printed a warning of Qt's" -- --seconds 3 -- "$program" -style nosuchstyle
expect 0 "stayed up for 3 seconds, and the program answers" -- --seconds 3 -- "$program"
exit $((failures > 0))
