#!/usr/bin/env bash
# Takes the reference picture of the window test again, on purpose: after a
# change to how the game looks. Look at it before committing it.
#   scripts/refresh-reference-shot.sh [build/ci]
set -euo pipefail
build="${1:-build/ci}"
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# Keep these arguments in step with tests/app/ReferenceShotTest.cpp.
SDL_VIDEODRIVER=dummy "$root/$build/src/app/bistro" --quiet --seed 1 --seconds 1 --shot-at 0.5 \
  --data-dir "$data" --screenshot "$root/tests/app/reference/restaurant-seed1.png"
echo "wrote tests/app/reference/restaurant-seed1.png"
