#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time over a scratch copy of its seed corpus (the
# checked-in corpus stays as it is) and prints the number of inputs it executed:
#
#   scripts/run-fuzzer.sh NAME FUZZER SEED_CORPUS SCRATCH_DIR SECONDS
#   ...
#   figure fuzz_NAME_runs N runs
#
# Fails with the fuzzer when it finds a fault; the input that caused it is left in
# SCRATCH_DIR/crash-* (and the like) with the fuzzer's log in SCRATCH_DIR/fuzz.log.
set -euo pipefail
name=$1 fuzzer=$2 seeds=$3 scratch=$4 seconds=$5

rm -rf "$scratch"
mkdir -p "$scratch/corpus"
cp -r "$seeds"/. "$scratch/corpus/"

# The targets' own standard output (a refused resampler length prints a line) is closed: at
# thousands of inputs a second it would only slow the run down.
status=0
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=1 \
  -artifact_prefix="$scratch/" "$scratch/corpus" >"$scratch/fuzz.log" 2>&1 || status=$?

# libFuzzer ends a run with "Done N runs in S second(s)"; its last status line "#N DONE" or
# any "#N ..." line says as much when the run stopped otherwise.
runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$scratch/fuzz.log" | tail -n 1)
if [[ -z $runs ]]; then
  runs=$(sed -n 's/^#\([0-9]*\)[[:space:]].*/\1/p' "$scratch/fuzz.log" | tail -n 1)
fi
if [[ $status -ne 0 ]]; then
  tail -n 60 "$scratch/fuzz.log"
  echo "fuzz_$name: the fuzzer failed (exit $status); see $scratch" >&2
  exit "$status"
fi
echo "figure fuzz_${name}_runs ${runs:-0} runs"
