#!/usr/bin/env bash
# A screenshot of one window of Marovin on a generated problem, under a virtual X display.
# Usage: tools/screenshot-window.sh [--screen WxH] [--scale N] [--maximised] OUT.png [view]
#        [template id]
#   view: problem, worksheet, graphsheet, graphparameters (its Edit dialog), zavaide, zavdoc,
#   zavhelp, zavtext, printrange (the print range dialog), printed (problems 1-5 as text),
#   summary (the test summary), details (the test details), testprefs, topics or subtopics (the
#   selection windows, every topic chosen), intro, mode, about, message (the program's own box),
#   question (a standard box), calculator, help (the help viewer) or progress
set -euo pipefail
# --screen WxH (default 1024x768) sets the virtual screen; --scale N starts Marovin with
# QT_SCALE_FACTOR=N, as on a high-density screen; --maximised shows the main window maximised.
screen=1024x768
scale=
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=${2:?--screen WxH}; shift 2 ;;
        --scale) scale=${2:?--scale N}; shift 2 ;;
        --maximised) export MAROVIN_DEMO_MAXIMISED=1; shift ;;
        *) break ;;
    esac
done
[ -n "$scale" ] && export QT_SCALE_FACTOR=$scale
out=${1:?usage: tools/screenshot-window.sh OUT.png [view] [template id]}
view=${2:-problem}
id=${3:-1501}
here=$(cd "$(dirname "$0")/.." && pwd)
exe="$here/build/marovin_demo"
# The demo sits beside, not inside, the build's program folder: point it at the built pages.
export MAROVIN_DATA_DIR="$here/build/share/marovin"
[ -x "$exe" ] || { echo "build first: make build" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v import >/dev/null || {
    echo "needs: apt-get install -y xvfb xauth imagemagick openbox" >&2
    exit 1
}
out=$(realpath -m "$out")
xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" bash -c "
    command -v openbox >/dev/null && { openbox & sleep 1; }
    '$exe' '$view' '$id' & pid=\$!
    sleep 6
    import -window root '$out'
    kill \$pid
"
echo "$out"
