#!/usr/bin/env bash
# Resident memory of a windowed run: plays N minutes (default 10) in a real
# window, under Xvfb when there is no display, with the greedy player where
# the build has one, and samples the process's resident set every 10 s.
# Fails when the peak passes 150 MB or the memory grows by more than 10 MB
# after the first two minutes.
#   scripts/memory-soak.sh [minutes] [build/release]
set -euo pipefail
minutes="${1:-10}"
build="${2:-build/release}"
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/$build/src/app/bistro"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
seconds=$(awk "BEGIN { print $minutes * 60 }")
args=(--quiet --seed 1 --seconds "$seconds" --data-dir "$data")
if "$binary" --help | grep -q -- "--player"; then args+=(--player greedy); fi
launcher=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "memory-soak: no display and no xvfb-run" >&2; exit 1; }
  launcher=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-x11}" "${launcher[@]}" "$binary" "${args[@]}" &
runner=$!
sleep 1
pid=$(pgrep -n -f -- "$binary .*--data-dir $data" || true)
[ -n "$pid" ] || { echo "memory-soak: the game did not start" >&2; wait "$runner"; exit 1; }
samples=()
elapsed=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && samples+=("$elapsed $rss") && echo "t=${elapsed}s rss=$((rss / 1024)) MB"
  sleep 10
  elapsed=$((elapsed + 10))
done
wait "$runner"
printf '%s\n' "${samples[@]}" | awk '
  { t[NR] = $1; r[NR] = $2; if ($2 > peak) peak = $2; if ($1 >= 120 && !base) base = $2 }
  END {
    if (!base) base = r[1];
    growth = r[NR] - base;
    printf "peak %.1f MB, growth after 2 min %.1f MB\n", peak / 1024, growth / 1024;
    exit (peak > 150 * 1024 || growth > 10 * 1024) ? 1 : 0
  }'
