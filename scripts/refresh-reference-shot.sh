#!/usr/bin/env bash
# Takes the reference picture of the window test and the README's screenshot
# again, on purpose: after a change to how the game looks. Look at both
# before committing them.
#   scripts/refresh-reference-shot.sh [build/ci]
set -euo pipefail
build="${1:-build/ci}"
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# Keep these arguments in step with tests/app/ReferenceShotTest.cpp.
SDL_VIDEODRIVER=dummy "$root/$build/src/app/bistro" --quiet --seed 1 --seconds 1 --shot-at 0.5 \
  --data-dir "$data/reference" --screenshot "$root/tests/app/reference/restaurant-seed1.png"
echo "wrote tests/app/reference/restaurant-seed1.png"
# The README's picture: a minute of play, guests eating, the chef at work.
SDL_VIDEODRIVER=dummy "$root/$build/src/app/bistro" --quiet --seed 1 --seconds 61 --shot-at 60 --player greedy \
  --data-dir "$data/readme" --screenshot "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
