#!/usr/bin/env bash
# The start check (tools/start-check.sh) passes a program only when its window comes up and stays
# up: a command that exits at once, one that crashes at start and a program that closes before
# the seconds are up all fail it, and the program itself passes. Skipped (77) where no X server
# can run. Usage: start-check_test.sh PATH-OF-MAROVIN
set -uo pipefail
program=${1:?usage: $0 PATH-OF-MAROVIN}
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/start-check.sh"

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

expect 1 "ended (exit 0) before the program's window came up" -- --seconds 3 -- true
expect 1 "ended (exit 139) before the program's window came up" -- --seconds 3 -- \
    sh -c 'kill -SEGV $$'
# The splash takes three seconds; the main window then closes before the eight are up.
expect 1 "seconds after its window came up\|window went away" -- --seconds 8 -- \
    timeout 6 "$program"
expect 0 "stayed up for 3 seconds" -- --seconds 3 -- "$program"
exit $((failures > 0))
