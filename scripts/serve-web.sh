#!/usr/bin/env bash
# Serves build/web/ on this machine only (loopback) for playing in a browser.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8080}"
if [ ! -f "$root/build/web/index.html" ]; then
    echo "serve-web: build/web/ is empty; run make web first" >&2
    exit 1
fi
echo "serve-web: open http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web"
