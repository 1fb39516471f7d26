#!/usr/bin/env bash
# The long runs of docs/reliability.md, on a sanitizer build (asan preset):
#  1. SECONDS of game time of the greedy player, with a pause and resume
#     every game minute and the cheats window opened and closed every two
#     (both save), paced at 120x real time, with the resident memory sampled
#     every game minute; LeakSanitizer checks the exit. Memory must not grow
#     after the first ten game minutes.
#  2. KILLS kills (SIGKILL) at random moments of play, each followed by a
#     check that the next start reads a complete profile that never went back.
#  3. Every fuzz corpus file replayed under the sanitizers.
#   scripts/soak.sh [build dir] [seconds] [kills]
set -euo pipefail
build="${1:-build/asan}"
seconds="${2:-7200}"
kills="${3:-200}"
speed=120
out="$build/soak"
rm -rf "$out" && mkdir -p "$out"
binary="$build/src/app/bistro"

# 1. The long run.
script="$out/play.txt"
: >"$script"
for ((t = 30; t < seconds; t += 60)); do
  echo "$t pause" >>"$script"
  echo "$((t + 1)) resume" >>"$script"
  if (((t / 60) % 2 == 0)); then
    echo "$((t + 20)) window open Cheats" >>"$script"
    echo "$((t + 25)) window close-all" >>"$script"
  fi
done
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16}"
"$binary" --headless --seconds "$seconds" --speed "$speed" --seed 1 --quiet --player greedy \
  --data-dir "$out/data" --script "$script" --summary "$out/summary.json" --log-file "$out/run.log" &
game=$!
sample=$(awk "BEGIN { print 60 / $speed }")  # one game minute
minute=0
echo "game_minute,rss_kb" >"$out/rss.csv"
while kill -0 "$game" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$minute,$rss" >>"$out/rss.csv"
  minute=$((minute + 1))
  sleep "$sample"
done
status=0
wait "$game" || status=$?
echo "soak: run of $seconds s of game time ended with status $status"
python3 - "$out/rss.csv" <<'PY'
import csv, sys
rows = [(int(m), int(r)) for m, r in list(csv.reader(open(sys.argv[1])))[1:]]
if not rows:
    sys.exit("soak: no memory samples")
base = [r for m, r in rows if m <= 10][-1]
later = [r for m, r in rows if m > 10]
peak = max(later) if later else base
print(f"soak: resident memory at game minute 10: {base} kB, highest after: {peak} kB, "
      f"last: {rows[-1][1]} kB, samples: {len(rows)}")
# Growth beyond allocator noise (2 %, at least 2 MB) after minute ten is a failure.
if peak > base + max(base // 50, 2048):
    sys.exit("soak: resident memory grew after the first ten game minutes")
PY
[ "$status" -eq 0 ] || { echo "soak: the run failed (sanitizer report in $out/run.log or above)"; exit 1; }

# 2. The kill loop.
BISTRO_KILLS="$kills" BISTRO_BINARY="$binary" "$build/tests/app_tests" --gtest_filter='KillLoop.*' \
  --gtest_output="xml:$out/kills.xml"
echo "soak: $kills kills survived"

# 3. The fuzz corpora under the sanitizers.
ctest --test-dir "$build" -R '^fuzz_corpus\.' --output-on-failure
