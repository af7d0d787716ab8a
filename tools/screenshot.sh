#!/usr/bin/env bash
# Starts Marovin under a virtual X display and saves a screenshot of the whole screen.
# Usage: tools/screenshot.sh OUT.png [seconds to wait, default 3]
set -euo pipefail
out=${1:?usage: tools/screenshot.sh OUT.png [seconds]}
wait_s=${2:-3}
here=$(cd "$(dirname "$0")/.." && pwd)
for tool in xvfb-run import; do
    command -v "$tool" >/dev/null || {
        echo "needs xvfb-run and import: apt-get install -y xvfb xauth imagemagick openbox" >&2
        exit 1
    }
done
exe="$here/build/app/marovin"
[ -x "$exe" ] || { echo "build first: make build" >&2; exit 1; }
out=$(realpath -m "$out")
# A window manager, where one is installed, draws the title bar and frame a student sees.
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c "
    command -v openbox >/dev/null && { openbox & sleep 1; }
    '$exe' & pid=\$!
    sleep $wait_s
    import -window root '$out'
    kill \$pid
"
echo "$out"
