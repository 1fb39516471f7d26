#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a set time each, starting
# from the seed corpus in tests/fuzz/corpus/<target> and keeping what it
# finds in <build>/corpus/<target>. Prints the executions per target; exits
# non-zero when a target crashed, leaked or hit undefined behaviour (the
# input is kept in <build>/artifacts/).
#   scripts/fuzz.sh [build dir] [seconds per target]
#   FUZZ_TARGETS="profile script" limits the run; FUZZ_JOBS runs targets side by side;
#   FUZZ_WORKERS runs that many processes per target on one shared corpus
#   (the executions printed are their sum); FUZZ_RUNS stops each process
#   after that many executions.
set -uo pipefail
build="${1:-build/fuzz}"
seconds="${2:-${FUZZ_SECONDS:-60}}"
jobs="${FUZZ_JOBS:-1}"
workers="${FUZZ_WORKERS:-1}"
runs="${FUZZ_RUNS:--1}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$build/corpus" "$build/artifacts" "$build/logs"
build="$(cd "$build" && pwd)"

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
  local name="$1" logs="$build/logs/$name"
  rm -rf "$logs" && mkdir -p "$build/corpus/$name" "$logs"
  # Every process writes its own fuzz-<n>.log there; scratch files of the
  # targets live under /dev/shm (or the temporary directory).
  (cd "$logs" && "$build"/tests/fuzz/fuzz_"$name" \
      -max_total_time="$seconds" -runs="$runs" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
      -jobs="$workers" -workers="$workers" \
      -dict="$source_dir/tests/fuzz/dict/$name.dict" -artifact_prefix="$build/artifacts/$name-" \
      "$build/corpus/$name" "$source_dir/tests/fuzz/corpus/$name") >"$logs/main.log" 2>&1
  echo $? >"$logs/status"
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
  logs="$build/logs/$name"
  # The processes' own logs (main.log repeats them at its end).
  executed="$(cat "$logs"/fuzz-*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' | awk '{s += $2} END {if (NR) print s}')"
  rate="$(cat "$logs"/fuzz-*.log | grep -o 'stat::average_exec_per_sec: *[0-9]*' | awk '{s += $2} END {if (NR) print s}')"
  status="$(cat "$logs/status")"
  result=ok
  # A worker that crashed leaves its input under artifacts/ and says so in its log.
  if [ "$status" != 0 ] || grep -lq 'ERROR: libFuzzer\|ERROR: AddressSanitizer\|runtime error:' "$logs"/*.log; then
    result="FAILED (see $logs)"; failed=1
  fi
  printf '%-14s %14s %10s  %s\n' "$name" "${executed:-?}" "${rate:-?}" "$result"
done
exit "$failed"
