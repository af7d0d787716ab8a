#!/usr/bin/env bash
# Proves the README's two commands on a machine that has nothing installed yet: builds a bare
# Debian 12 root, copies the committed tree into it and runs `make test` there (warnings as
# errors), builds the program file by file as well (`make build-nounity`), then starts the program
# with `make run` and proves that its main window comes up and stays up for a few seconds, the
# program still answering (tools/start-check.sh), and last checks every source file against
# .clang-format.
#
# Only the bare root (what debootstrap makes, before any of the project's packages) is cached
# between runs; every run installs the project's packages afresh into a copy of it, so a package
# missing from tools/install-deps.sh fails here even when the host has it.
#
# Needs root (debootstrap, chroot, mounts). Environment:
#   FRESH_CACHE   where the bare root is cached   (default /var/cache/marovin-fresh)
#   FRESH_WORK    where the run's root is made     (default a new folder under /var/tmp)
#   FRESH_MIRROR  the Debian mirror                (default: the one this machine's own apt
#                                                   sources use, tools/debian-sources.pl)
#   FRESH_JOBS    build jobs inside the root       (default: the host's processor count)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
suite=bookworm
cache=${FRESH_CACHE:-/var/cache/marovin-fresh}
base_tar="$cache/$suite-base.tar"
run_seconds=8

# Each line says how far into the check it comes, in wall time and in the processor time its
# commands have used so far (user + system, minutes), so that a slow stage shows in CI's log.
began=$(date +%s)
cpu_file=$(mktemp)
trap 'rm -f "$cpu_file"' EXIT
say() {
    local spent=$(($(date +%s) - began)) cpu
    # `times` in this shell (not a subshell): its second line is the finished commands' time.
    times >"$cpu_file"
    cpu=$(awk 'NR == 2 {
        split($1, u, /[ms]/); split($2, s, /[ms]/)
        printf "%.1f + %.1f", u[1] + u[2] / 60, s[1] + s[2] / 60 }' "$cpu_file")
    printf 'fresh-check [%d:%02d, CPU %s min]: %s\n' $((spent / 60)) $((spent % 60)) "$cpu" "$*"
}
fail() { say "$*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot and mounts); run it as root"
git -C "$top" rev-parse --verify HEAD >/dev/null 2>&1 || fail "$top is not a git checkout"

# The archive comes from where this machine's own apt sources take Debian from (either form of
# them), so that the check works behind a local mirror and the tree names no host of its own;
# FRESH_MIRROR names another archive for the release and its updates.
sources=$(perl "$top/tools/debian-sources.pl" "$suite") || sources=
source_of() { # source_of KIND FIELD: the URI (2) or keyring (3) of the sources' line of KIND
    awk -v kind="$1" -v field="$2" '$1 == kind { print $field; exit }' <<<"$sources"
}
mirror=${FRESH_MIRROR:-$(source_of archive 2)}
[ -n "$mirror" ] || fail "no Debian archive for $suite in this machine's apt sources \
(/etc/apt/sources.list, /etc/apt/sources.list.d/*.list and *.sources): set FRESH_MIRROR to a \
Debian mirror"
keyring=
updates=$mirror
security=$(source_of security 2)
if [ -z "${FRESH_MIRROR:-}" ]; then
    keyring=$(source_of archive 3)
    updates=$(source_of updates 2)
fi
# A keyring the sources name is used only when it is a file here: a fingerprint is none.
[ -z "$keyring" ] || [ -f "$keyring" ] || keyring=

# The one tool the check installs on the host; the project's own packages go into the root only.
if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap on the host"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
        >/dev/null
fi

make_base() {
    local tmp
    tmp=$(mktemp -d /var/tmp/marovin-base.XXXXXX)
    say "building a bare Debian 12 root from $mirror (cached in $base_tar)"
    if ! debootstrap --variant=minbase ${keyring:+--keyring="$keyring"} "$suite" "$tmp" \
        "$mirror" >"$tmp.log" 2>&1; then
        tail -n 20 "$tmp.log" >&2
        rm -rf "$tmp" "$tmp.log"
        fail "debootstrap could not build the bare root"
    fi
    rm -rf "$tmp/var/cache/apt/archives/"*.deb "$tmp/var/lib/apt/lists/"*
    mkdir -p "$cache"
    tar -C "$tmp" -cf "$base_tar.new" .
    mv "$base_tar.new" "$base_tar"
    rm -rf "$tmp" "$tmp.log"
}

if [ -s "$base_tar" ]; then
    say "using the cached bare root $base_tar"
else
    make_base
fi

root=${FRESH_WORK:-$(mktemp -d /var/tmp/marovin-fresh.XXXXXX)}
mkdir -p "$root"
mounted=()
cleanup() {
    local status=$?
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[$i]}" 2>/dev/null || true
    done
    rm -f "$cpu_file"
    # Remove the root only once nothing is mounted inside it any more.
    if ! grep -q " $root/" /proc/mounts; then
        rm -rf "$root"
    else
        say "left $root in place: something is still mounted inside it" >&2
    fi
    exit "$status"
}
trap cleanup EXIT INT TERM

tar -C "$root" -xf "$base_tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The root's own sources are written for each run, not cached with it, so that a change of the
# machine's sources or of FRESH_MIRROR takes effect: the same suites as the machine's Debian 12,
# point updates and security where it has them, from the same places.
signed=
if [ -n "$keyring" ]; then
    if [ ! -f "$root$keyring" ]; then
        mkdir -p "$root$(dirname "$keyring")"
        cp "$keyring" "$root$keyring"
    fi
    signed="[signed-by=$keyring] "
fi
{
    echo "deb $signed$mirror $suite main"
    [ -z "$updates" ] || echo "deb $signed$updates $suite-updates main"
    [ -z "$security" ] || echo "deb $signed$security $suite-security main"
} >"$root/etc/apt/sources.list"
rm -f "$root/etc/apt/sources.list.d/"*.list "$root/etc/apt/sources.list.d/"*.sources
say "the root takes its packages from $mirror${updates:+ (updates from $updates)}\
${security:+, security updates from $security}"

# A clean copy of what is committed: no build folders, no uncommitted files.
mkdir -p "$root/work/marovin"
git -C "$top" archive --format=tar HEAD | tar -C "$root/work/marovin" -xf -

bind() { # bind SOURCE TARGET [options]
    mkdir -p "$2"
    mount "${@:3}" "$1" "$2"
    mounted+=("$2")
}
bind proc "$root/proc" -t proc
bind sysfs "$root/sys" -t sysfs
bind /dev "$root/dev" --rbind
# Mounts made under the root's /dev must not reach the host's /dev through shared propagation.
mount --make-rslave "$root/dev"
bind devpts "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666
bind tmpfs "$root/tmp" -t tmpfs -o mode=1777
bind tmpfs "$root/dev/shm" -t tmpfs -o mode=1777

jobs=${FRESH_JOBS:-$(nproc)}
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        JOBS="$jobs" /bin/bash -c "$1"
}

# The README's own lines, read from it so that the check and the README cannot drift apart: the
# line that brings make to a bare machine, then `make test` and `make run`.
setup=$(grep -m 1 -E '^    apt-get ' "$top/README.md" | sed -e 's/^ *//' -e 's/ *#.*$//')
[ -n "$setup" ] || fail "README.md shows no set-up line (an indented 'apt-get ...' line)"
for command in 'make run' 'make test'; do
    head -n 20 "$top/README.md" | grep -q -E "^    $command " \
        || fail "README.md's first lines do not show '$command'"
done

say "running the README's set-up line in the fresh root: $setup"
in_root "$setup" >"$root/tmp/setup.log" 2>&1 || { cat "$root/tmp/setup.log" >&2; fail "set-up failed"; }

say "running 'make test' in the fresh root ($jobs jobs, warnings as errors)"
in_root 'cd /work/marovin && make test JOBS=$JOBS WERROR=ON' \
    || fail "'make test' failed in the fresh root"

say "building the libraries and the program file by file too ('make build-nounity', warnings as \
errors)"
in_root 'cd /work/marovin && make build-nounity JOBS=$JOBS WERROR=ON' \
    || fail "the file-by-file build ('make build-nounity') failed in the fresh root"

say "starting 'make run' in the fresh root: the program's window must come up and stay up for \
$run_seconds seconds (tools/start-check.sh, on an X display of its own)"
in_root "cd /work/marovin && tools/start-check.sh --seconds $run_seconds -- make run" \
    || fail "'make run' did not bring the program's window up and keep it up"

# The format check needs clang-format, which building does not; it comes last so that it cannot
# stand in for a package the README's commands lack.
say "checking the format against .clang-format"
in_root 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format \
    >/dev/null && cd /work/marovin && make format-check' || fail "files differ from .clang-format"
say "'make test' and 'make run' both work on a fresh Debian 12 machine, and the format holds"
