#!/usr/bin/env bash
# The long runs of docs/reliability.md, on a sanitizer build (asan preset):
#  1. SECONDS of game time of the greedy player, with a pause and resume
#     every game minute and the cheats window opened and closed every two
#     (both save), paced at SOAK_SPEED (60) times real time, with the resident
#     memory sampled every game minute; LeakSanitizer checks the exit. Memory
#     must not grow after the first ten game minutes.
#  2. KILLS kills (SIGKILL) at random moments of play, each followed by a
#     check that the next start reads a complete profile that never went back.
#  3. Every fuzz corpus file replayed under the sanitizers.
#   scripts/soak.sh [build dir] [seconds] [kills]
set -euo pipefail
build="${1:-build/asan}"
seconds="${2:-7200}"
kills="${3:-200}"
speed="${SOAK_SPEED:-60}"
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
# Samples the resident memory four times a second of real time and maps each
# sample to game time by the run's own pace (its summary tells the game
# seconds and the wall seconds), one sample per game minute kept.
python3 - "$binary" "$seconds" "$speed" "$out" "$script" <<'PY'
import json, subprocess, sys, time
binary, seconds, speed, out, script = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
run = subprocess.Popen([binary, "--headless", "--seconds", seconds, "--speed", speed, "--seed", "1", "--quiet",
                        "--player", "greedy", "--data-dir", out + "/data", "--script", script,
                        "--summary", out + "/summary.json", "--log-file", out + "/run.log"])
start = time.monotonic()
samples = []
while run.poll() is None:
    try:
        with open(f"/proc/{run.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    samples.append((time.monotonic() - start, int(line.split()[1])))
    except OSError:
        pass
    time.sleep(0.25)
print(f"soak: run of {seconds} s of game time ended with status {run.returncode}")
if run.returncode != 0:
    sys.exit(f"soak: the run failed (sanitizer report above or in {out}/run.log)")
summary = json.load(open(out + "/summary.json"))
pace = summary["gameSeconds"] / max(summary["wallSeconds"], 1e-9)
by_minute = {}
for wall, rss in samples:
    by_minute.setdefault(int(wall * pace // 60), rss)
with open(out + "/rss.csv", "w") as csv:
    csv.write("game_minute,rss_kb\n")
    for minute in sorted(by_minute):
        csv.write(f"{minute},{by_minute[minute]}\n")
minutes = sorted(by_minute)
base = by_minute[max(m for m in minutes if m <= 10)]
later = [by_minute[m] for m in minutes if m > 10]
peak = max(later) if later else base
print(f"soak: {summary['gameSeconds']} s of game time in {summary['wallSeconds']} s; resident memory at game "
      f"minute 10: {base} kB, highest after: {peak} kB, last: {by_minute[minutes[-1]]} kB, "
      f"{len(minutes)} game minutes sampled; level {summary.get('level')}, stage {summary.get('stageIndex')}")
# Growth beyond allocator noise (2 %, at least 2 MB) after minute ten is a failure.
if peak > base + max(base // 50, 2048):
    sys.exit("soak: resident memory grew after the first ten game minutes")
PY

# 2. The kill loop.
BISTRO_KILLS="$kills" BISTRO_BINARY="$binary" "$build/tests/app_tests" --gtest_filter='KillLoop.*' \
  --gtest_output="xml:$out/kills.xml"
echo "soak: $kills kills survived"

# 3. The fuzz corpora under the sanitizers.
ctest --test-dir "$build" -R '^fuzz_corpus\.' --output-on-failure
