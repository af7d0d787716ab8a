#!/usr/bin/env bash
# Proves that a command starts Marovin: runs it on an X display of its own (Xvfb) and passes only
# when the program's main window (a shown window named "Marovin") comes up and stays up, with the
# command still running, for the seconds given. A command that never shows the window, exits or
# crashes at start, or ends before the seconds are up fails; so does one whose output holds a
# warning of Qt's. The command and everything it started are stopped at the end.
#
# Usage: tools/start-check.sh [--seconds N] [--wait N] [--log FILE] -- COMMAND [ARGS...]
#   --seconds  how long the window must stay up (default 8)
#   --wait     how long the window may take to come up, a build included (default 300)
#   --log      where the command's output goes (default a temporary file, shown on failure)
# Exit status: 0 passed, 1 failed, 2 misused, 3 no X server could be started here.
set -euo pipefail

seconds=8
wait_for=300
log=
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=${2:?--seconds N}; shift 2 ;;
        --wait) wait_for=${2:?--wait N}; shift 2 ;;
        --log) log=${2:?--log FILE}; shift 2 ;;
        --) shift; break ;;
        *) echo "start-check: unknown option $1" >&2; exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--seconds N] [--wait N] [--log FILE] -- COMMAND..." >&2; exit 2; }

say() { printf 'start-check: %s\n' "$*"; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { say "$tool is not installed"; exit 3; }
done

own_log=
if [ -z "$log" ]; then
    log=$(mktemp /tmp/marovin-start.XXXXXX)
    own_log=$log
fi
runtime=$(mktemp -d /tmp/marovin-start-xdg.XXXXXX)
server=
command_pid=
cleanup() {
    local status=$?
    # The command runs in a process group of its own: stop it and whatever it started.
    if [ -n "$command_pid" ]; then
        kill -TERM -- "-$command_pid" 2>/dev/null || true
        sleep 0.5
        kill -KILL -- "-$command_pid" 2>/dev/null || true
    fi
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$runtime"
    [ -n "$own_log" ] && rm -f "$own_log"
    exit "$status"
}
trap cleanup EXIT INT TERM

fail() {
    say "$*" >&2
    if [ -s "$log" ]; then
        say "the command printed:" >&2
        tail -n 40 "$log" >&2
    fi
    exit 1
}

# A display of its own: the server picks a free number and writes it on descriptor 3. It must not
# start afresh when its last client leaves (-noreset): a program connecting just as one of the
# probes below closes its connection would be dropped, and the check would blame the program.
display_file="$runtime/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
[ -s "$display_file" ] || { say "Xvfb did not start a display"; exit 3; }
export DISPLAY=":$(head -n 1 "$display_file")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$runtime

# The program's main window, shown: a window the command made on this display, named Marovin.
main_window() {
    { xdotool search --onlyvisible --name '^Marovin$' 2>/dev/null || true; } | head -n 1
}

# Fails the check once the command has ended, saying when (the words in $1).
require_running() {
    kill -0 "$command_pid" 2>/dev/null && return
    local status
    wait "$command_pid" && status=0 || status=$?
    command_pid=
    fail "the command ended (exit $status) $1"
}

setsid "$@" >"$log" 2>&1 </dev/null &
command_pid=$!
started=$(date +%s)
window=
while [ -z "$window" ]; do
    require_running "before the program's window came up"
    [ $(($(date +%s) - started)) -lt "$wait_for" ] \
        || fail "no window of the program came up within $wait_for seconds"
    sleep 0.2
    window=$(main_window)
done
say "the program's window came up after $(($(date +%s) - started)) seconds"

up=$(date +%s)
while [ $(($(date +%s) - up)) -lt "$seconds" ]; do
    require_running "$(($(date +%s) - up)) seconds after its window came up"
    [ -n "$(main_window)" ] || fail "the program's window went away after $(($(date +%s) - up)) seconds"
    sleep 0.5
done

# A healthy start prints no warning of Qt's.
if grep -E -i -q 'qt\.|warning|error|cannot|could not|failed' "$log"; then
    fail "the program stayed up, but printed a warning"
fi
say "the program's window stayed up for $seconds seconds"
