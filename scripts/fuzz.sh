#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a set time each, starting
# from the seed corpus in tests/fuzz/corpus/<target> and keeping what it
# finds in <build>/corpus/<target>. Prints the executions per target; exits
# non-zero when a target crashed, leaked or hit undefined behaviour (the
# input is kept in <build>/artifacts/).
#   scripts/fuzz.sh [build dir] [seconds per target]
#   FUZZ_TARGETS="profile script" limits the run; FUZZ_JOBS runs targets side by side.
set -uo pipefail
build="${1:-build/fuzz}"
seconds="${2:-${FUZZ_SECONDS:-60}}"
jobs="${FUZZ_JOBS:-1}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$build/corpus" "$build/artifacts" "$build/logs"

targets=()
for binary in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$binary" ] || continue
  name="$(basename "$binary")"; name="${name#fuzz_}"
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in $build/tests/fuzz (configure with: cmake --preset fuzz)" >&2
  exit 1
fi

run_one() {
  local name="$1"
  mkdir -p "$build/corpus/$name"
  # Scratch files of the targets live under /dev/shm (or the temporary directory).
  (cd "$build" && ./tests/fuzz/fuzz_"$name" \
      -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
      -dict="$source_dir/tests/fuzz/dict/$name.dict" -artifact_prefix="artifacts/$name-" \
      "corpus/$name" "$source_dir/tests/fuzz/corpus/$name") >"$build/logs/$name.log" 2>&1
  echo $? >"$build/logs/$name.status"
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

failed=0
printf '%-14s %14s %10s  %s\n' target executions exec/s result
for name in "${targets[@]}"; do
  log="$build/logs/$name.log"
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{print $2}')"
  rate="$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | awk '{print $2}')"
  status="$(cat "$build/logs/$name.status")"
  result=ok
  if [ "$status" != 0 ]; then result="FAILED (see $log)"; failed=1; fi
  printf '%-14s %14s %10s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$result"
done
exit "$failed"
