#!/usr/bin/env bash
# Runs every benchmark registered with CTest under the label "bench" and prints their
# `figure <name> <value> <unit>` lines, with the machine and date they were measured on.
set -euo pipefail
build=${1:-build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "machine: $(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "date: $(date -u +%Y-%m-%d)"
(cd "$build" && ctest -L bench --output-on-failure -V) >"$log" 2>&1 || { cat "$log"; exit 1; }
grep -oE 'figure [A-Za-z0-9_]+ [-+0-9.eE]+ [^ ]+$' "$log" || true
