#!/usr/bin/env bash
# Opens the game in a window. Without a display (no X11 or Wayland session,
# no SDL_VIDEODRIVER chosen) it says so and plays a minute headless instead,
# printing the run's summary.
set -euo pipefail
binary="$1"; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${SDL_VIDEODRIVER:-}" ]; then
  exec "$binary" "$@"
fi
echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are not set); running a minute headless instead"
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT
"$binary" --headless --seconds 60 --summary "$summary" "$@"
echo "Summary:"
cat "$summary"; echo
