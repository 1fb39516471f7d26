#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, index.js,
# index.wasm and index.data (the content, preloaded before the game starts).
# Installs what is missing (Debian's emscripten, chromium for the browser
# test, dpkg-dev for the source packages), then builds or reuses the cached
# libraries in build/web-deps/ (scripts/build-web-deps.sh).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
export JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

packages=(emscripten chromium dpkg-dev cmake ninja-build python3 fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "build-web: apt-get not found; please install: ${missing[*]}" >&2
        exit 1
    fi
    run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
    echo "build-web: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Status 75: the tools could not be installed (no package server).
    run apt-get update -qq || exit 75
    run apt-get install -y -qq --no-install-recommends "${missing[@]}" || exit 75
fi

# Debian's emscripten runs its JavaScript tools with whatever node is first on
# the path; one that is not Debian's does not see Debian's modules (acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

scripts/build-web-deps.sh || exit $?
cmake --preset emscripten >/dev/null
cmake --build --preset emscripten -j "$JOBS"

total=0
for f in build/web/index.html build/web/index.js build/web/index.wasm build/web/index.data; do
    total=$((total + $(stat -c %s "$f")))
done
echo "build-web: build/web/ is ready: index.wasm $(stat -c %s build/web/index.wasm) bytes, $total bytes in all"
