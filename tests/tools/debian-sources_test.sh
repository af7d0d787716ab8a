#!/usr/bin/env bash
# The fresh check takes Debian from where the machine's own apt sources take it: each folder
# below debian-sources/ is a machine's root (its etc/apt in the one-line form, in deb822 or in
# both, with what apt leaves out beside it), and `expected` what tools/debian-sources.pl must
# print for Debian 12 there; an empty `expected` means no archive is found, and the script must
# fail so that the check stops with its message.
# Usage: debian-sources_test.sh SOURCE-FOLDER
set -uo pipefail
top=${1:?usage: $0 SOURCE-FOLDER}
cases="$top/tests/tools/debian-sources"
failed=0
for machine in "$cases"/*/; do
    name=$(basename "$machine")
    got=$(perl "$top/tools/debian-sources.pl" --root "$machine" bookworm)
    status=$?
    want=$(cat "$machine/expected")
    if [ "$got" != "$want" ]; then
        printf 'FAILED: %s: printed\n%s\ninstead of\n%s\n' "$name" "$got" "$want"
        failed=1
    elif [ -z "$want" ] && [ "$status" -eq 0 ]; then
        echo "FAILED: $name: found no archive, yet did not fail"
        failed=1
    elif [ -n "$want" ] && [ "$status" -ne 0 ]; then
        echo "FAILED: $name: found the archive, yet failed ($status)"
        failed=1
    else
        echo "passed: $name"
    fi
done
exit "$failed"
