#!/usr/bin/env bash
# Every test the developer pages name still exists: each `ctest ... -R PATTERN`, each ctest name
# given as ctest's `NAME`, each `build/tests/BINARY --gtest_filter=PATTERN` and each suite named
# after "suite" or "suites" finds at least one test in this build.
# Usage: doc-names_test.sh SOURCE-FOLDER BUILD-FOLDER
set -uo pipefail
source_dir=${1:?usage: $0 SOURCE-FOLDER BUILD-FOLDER}
build_dir=${2:?usage: $0 SOURCE-FOLDER BUILD-FOLDER}
pages=(docs/ARCHITECTURE.md README.md templates/README.md)

failures=0
checked=0
# found WHAT COUNT: a named pattern must find at least one test.
found() {
    checked=$((checked + 1))
    if [ "$2" -lt 1 ]; then
        echo "FAILED: $1 finds no test"
        failures=$((failures + 1))
    else
        echo "ok: $1 finds $2"
    fi
}

ctest_count() {
    ctest --test-dir "$build_dir" -N -R "$1" 2>/dev/null | sed -n 's/^Total Tests: //p'
}

for page in "${pages[@]}"; do
    text=$(tr '\n' ' ' <"$source_dir/$page") # a command may run over two lines
    while read -r pattern; do
        [ -n "$pattern" ] && found "$page: ctest -R $pattern" "$(ctest_count "$pattern")"
    done < <(grep -o -E "ctest [^\`]*-R +[A-Za-z0-9_.*/^$|-]+" <<<"$text" \
        | sed -E 's/.*-R +//' | sort -u)
    while read -r name; do
        [ -n "$name" ] && found "$page: ctest's $name" "$(ctest_count "^${name//./\\.}\$")"
    done < <(grep -o -E "ctest's +\`[A-Za-z0-9_./]+\`" <<<"$text" | sed -E 's/.*`(.*)`/\1/' | sort -u)
    # Suites named in backticks after "suite" or "suites": a list runs on through commas, "and"
    # and a remark in brackets after a name. A suite exists when some test is Suite.Name (or,
    # parameterised, Prefix/Suite.Name/param).
    while read -r suite; do
        [ -n "$suite" ] && found "$page: suite $suite" "$(ctest_count "(^|/)$suite\\.")"
    done < <(grep -o -E "suites? +(\`[A-Za-z0-9_]+\`( +\([^()]*\))?(,? +and +|, +)?)+" <<<"$text" \
        | sed -E 's/ +\([^()]*\)//g' | grep -o -E "\`[A-Za-z0-9_]+\`" | tr -d '`' | sort -u)
    while read -r binary filter; do
        [ -n "$binary" ] || continue
        if [ ! -x "$build_dir/tests/$binary" ]; then
            echo "skipped: $binary is not built here"
            continue
        fi
        count=$(QT_QPA_PLATFORM=offscreen "$build_dir/tests/$binary" --gtest_list_tests \
            --gtest_filter="$filter" 2>/dev/null | grep -c '^  ')
        found "$page: $binary --gtest_filter=$filter" "$count"
    done < <(grep -o -E "build/tests/[a-z_0-9]+ +--gtest_filter='?[^' \`]+" <<<"$text" \
        | sed -E "s|build/tests/([a-z_0-9]+) +--gtest_filter='?|\1 |" | sort -u)
done
[ "$checked" -gt 0 ] || { echo "FAILED: the pages name no test at all"; exit 1; }
exit $((failures > 0))
