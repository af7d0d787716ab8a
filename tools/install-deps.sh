#!/usr/bin/env bash
# Installs the Debian packages that building and testing Marovin needs, and only those missing.
# As root it runs apt-get itself (one update first); otherwise it prints the exact line to run.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    libqt6opengl6-dev # the Qt Charts CMake package needs Qt OpenGL
    libxcb1-dev # the tool windows' hints to an X11 window manager
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core locales
    poppler-utils # pdftotext: the tests read printed PDF files back
    # The window-manager tests: an X server, a window manager, xprop and xdotool's clicks
    xvfb openbox x11-utils xdotool
)

# A German locale lets the tests show that number text ignores the user's locale.
ensure_test_locale() {
    if [ "$(id -u)" -eq 0 ] && command -v localedef >/dev/null \
        && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
    fi
}

# `--fuzz` adds clang and its fuzzer runtime, for `make fuzz` only.
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    ensure_test_locale
    exit 0
fi

line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Marovin needs these Debian packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  sudo sh -c '$line'" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
ensure_test_locale
