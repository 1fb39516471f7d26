#!/usr/bin/env bash
# Runs every benchmark binary of a build directory with its full timing.
set -euo pipefail
dir="${1:-build/release}"
for b in "$dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true
done
