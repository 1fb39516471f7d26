#!/usr/bin/env bash
# Runs the game headless for a minute of game time and prints the run's
# summary. (The window front-end replaces this once it lands.)
set -euo pipefail
binary="$1"; shift
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT
"$binary" --headless --seconds 60 --summary "$summary" "$@"
echo "Summary:"
cat "$summary"; echo
