#!/usr/bin/env bash
# Opens the game in a window. Without a display (no X11 or Wayland session,
# no SDL_VIDEODRIVER chosen) it says so and plays headless instead (a minute
# unless --seconds is given),
# printing the run's summary.
set -euo pipefail
binary="$1"; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${SDL_VIDEODRIVER:-}" ]; then
  exec "$binary" "$@"
fi
# A length or summary given in PLAY_ARGS wins over the defaults.
length=(--seconds 60)
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT
output=(--summary "$summary")
for arg in "$@"; do
  case "$arg" in
    --seconds|--seconds=*) length=() ;;
    --summary|--summary=*) output=(); summary="" ;;
  esac
done
echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are not set); running headless instead"
"$binary" --headless ${length[@]+"${length[@]}"} ${output[@]+"${output[@]}"} "$@"
[ -n "$summary" ] || exit 0
echo "Summary:"
cat "$summary"; echo
