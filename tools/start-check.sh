#!/usr/bin/env bash
# Proves that a command starts Marovin: runs it on an X display of its own (Xvfb) and passes only
# when the program's own main window comes up, stays up for the seconds given with the command
# still running, and the program still answers at the end; and the program printed no message
# of Qt's of type warning or worse. The command and everything it started are stopped at the end.
#
# The program is asked (MAROVIN_START_REPORT) to say from its event loop, once a second, which
# window is its main window while it is shown; the check believes no window by its title alone
# (the program's message boxes carry the same caption, and so can any other program's), and a
# program that has stopped answering stops saying it. Qt's messages are printed with their type
# (QT_MESSAGE_PATTERN), so that a warning Qt prints without a category is caught as well.
#
# Usage: tools/start-check.sh [--seconds N] [--wait N] [--log FILE] -- COMMAND [ARGS...]
#   --seconds  how long the window must stay up (default 8)
#   --wait     how long the window may take to come up, a build included (default 300)
#   --log      where the command's output goes (default a temporary file under TMPDIR, shown on
#              failure)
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
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { say "$tool is not installed"; exit 3; }
done

own_log=
if [ -z "$log" ]; then
    log=$(mktemp --tmpdir marovin-start.XXXXXX)
    own_log=$log
fi
runtime=$(mktemp -d --tmpdir marovin-start-xdg.XXXXXX)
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
export MAROVIN_START_REPORT=1
# Every message of Qt's begins "qt-TYPE: ", its category (if any) after it.
export QT_MESSAGE_PATTERN='qt-%{type}: %{if-category}%{category}: %{endif}%{message}'

# How many times the program has said that its main window is shown.
reports() { grep -c '^marovin: main window 0x[0-9a-f]* shown$' "$log" || true; }

# The main window the program last named, if it is shown on this display and named Marovin.
main_window() {
    local id
    id=$(sed -n 's/^marovin: main window \(0x[0-9a-f]*\) shown$/\1/p' "$log" | tail -n 1)
    [ -n "$id" ] || return 0
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    xwininfo -id "$id" 2>/dev/null | grep -q -F "xwininfo: Window id: $id \"Marovin\"" || return 0
    echo "$id"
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
        || fail "the program's main window did not come up within $wait_for seconds"
    sleep 0.2
    window=$(main_window)
done
say "the program's main window $window came up after $(($(date +%s) - started)) seconds"

up=$(date +%s)
while [ $(($(date +%s) - up)) -lt "$seconds" ]; do
    require_running "$(($(date +%s) - up)) seconds after its window came up"
    [ -n "$(main_window)" ] || fail "the program's window went away after $(($(date +%s) - up)) seconds"
    sleep 0.5
done

# Still answering: the program says so again, from its event loop, within a few seconds.
before=$(reports)
asked=$(date +%s)
while [ "$(reports)" -le "$before" ]; do
    require_running "$seconds seconds after its window came up"
    [ $(($(date +%s) - asked)) -lt 5 ] \
        || fail "the program did not answer $seconds seconds after its main window came up"
    sleep 0.2
done

# A healthy start prints no message of Qt's of type warning or worse, and nothing else that
# reads as a fault.
if grep -E -q '^qt-(warning|critical|fatal): ' "$log"; then
    fail "the program stayed up, but printed a warning of Qt's"
fi
if grep -E -v '^qt-(debug|info): ' "$log" | grep -E -i -q 'warning|error|cannot|could not|failed'; then
    fail "the program stayed up, but printed a warning"
fi
say "the program's main window stayed up for $seconds seconds, and the program answers"
