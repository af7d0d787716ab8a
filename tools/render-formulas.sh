#!/usr/bin/env bash
# Renders the formula pictures (see render-formulas.mjs); `--check` only compares.
# The pictures are committed, so a machine without node can still build and test Marovin.
set -euo pipefail
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "render-formulas: node/npm not found; formula pictures not checked" >&2
    exit 0
fi
cd "$(dirname "$0")"
npm ci --silent
node render-formulas.mjs "$@"
