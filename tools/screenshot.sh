#!/usr/bin/env bash
# Starts Marovin under a virtual X display and saves a screenshot of the whole screen.
# Usage: tools/screenshot.sh [--screen WxH] [--scale N] [--maximised] OUT.png [seconds to wait,
#        default 5] [keys to press first, e.g. F5]
# The keys go to the program after the wait (xdotool names: F5, ctrl+a, Return); the picture is
# taken two seconds later.
set -euo pipefail
# --screen WxH (default 1024x768) sets the virtual screen; --scale N starts Marovin with
# QT_SCALE_FACTOR=N, as on a high-density screen; --maximised makes the main window fill the
# screen before the keys and the picture.
screen=1024x768
scale=
maximised=
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=${2:?--screen WxH}; shift 2 ;;
        --scale) scale=${2:?--scale N}; shift 2 ;;
        --maximised) maximised=1; shift ;;
        *) break ;;
    esac
done
[ -n "$scale" ] && export QT_SCALE_FACTOR=$scale
out=${1:?usage: tools/screenshot.sh OUT.png [seconds] [keys...]}
wait_s=${2:-5}
shift $(( $# >= 2 ? 2 : $# ))
keys="$*"
here=$(cd "$(dirname "$0")/.." && pwd)
for tool in xvfb-run import; do
    command -v "$tool" >/dev/null || {
        echo "needs xvfb-run and import: apt-get install -y xvfb xauth imagemagick openbox xdotool" >&2
        exit 1
    }
done
if [ -n "$keys" ] && ! command -v xdotool >/dev/null; then
    echo "pressing keys needs xdotool: apt-get install -y xdotool" >&2
    exit 1
fi
exe="$here/build/app/marovin"
[ -x "$exe" ] || { echo "build first: make build" >&2; exit 1; }
out=$(realpath -m "$out")
# A window manager, where one is installed, draws the title bar and frame a student sees.
xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" bash -c "
    command -v openbox >/dev/null && { openbox & sleep 1; }
    '$exe' & pid=\$!
    sleep $wait_s
    if [ -n '$maximised' ]; then
        # The window manager's frame (a title bar, a border and a handle) fits around it.
        xdotool search --onlyvisible --name '^Marovin\$' windowmove 0 0 \
            windowsize $(( ${screen%x*} - 2 )) $(( ${screen#*x} - 32 )) 2>/dev/null || true
        sleep 1
    fi
    if [ -n '$keys' ]; then
        xdotool search --name '^Marovin\$' windowactivate --sync 2>/dev/null || true
        for k in $keys; do xdotool key \$k; sleep 0.3; done
        sleep 2
    fi
    import -window root '$out'
    kill \$pid
"
echo "$out"
