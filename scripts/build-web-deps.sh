#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, freetype, SDL2_ttf,
# SDL2_image, fmt, nlohmann-json, CLI11) for Emscripten from Debian's own
# source packages and installs them into build/web-deps/prefix. A finished
# prefix is reused as long as the recipe and the compiler are the same.
#
# The sources come through a private apt configuration made at run time from
# the machine's configured sources (the same entries with the source type), so
# the system's apt configuration is never changed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${BISTRO_WEB_DEPS_DIR:-$root/build/web-deps}"
prefix="$deps/prefix"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
# Bump when the list of packages or their options change.
recipe=2
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image fmtlib nlohmann-json3 cli11)

log() { echo "build-web-deps: $*"; }

stamp_text() {
    echo "recipe $recipe"
    emcc --version 2>/dev/null | head -n 1
    printf '%s\n' "${packages[@]}"
}

if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$(stamp_text)" ]; then
    exit 0
fi

apt_dir="$deps/apt"
apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
)

# Source entries for every configured binary entry: one-line lists and
# deb822 files alike, disabled files left out.
write_source_list() {
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    : >"$apt_dir/sources.list"
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >>"$apt_dir/sources.list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/I' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    if [ ! -s "$apt_dir/sources.list" ] && [ -z "$(ls -A "$apt_dir/sources.list.d")" ]; then
        log "no apt sources are configured on this machine" >&2
        exit 75
    fi
}

fetch_sources() {
    write_source_list
    log "fetching the source packages: ${packages[*]}"
    # Status 75: the sources could not be fetched (no package server); the
    # browser test reports that as skipped, not failed.
    apt-get "${apt_opts[@]}" -qq update || exit 75
    rm -rf "$deps/src"
    mkdir -p "$deps/src"
    (cd "$deps/src" && apt-get "${apt_opts[@]}" -qq source "${packages[@]}" >"$deps/src/apt-source.log" 2>&1) || {
        cat "$deps/src/apt-source.log" >&2
        exit 75
    }
}

# The unpacked folder of a source package ("libsdl2" -> src/libsdl2-2.26.5+dfsg).
source_dir() {
    local dir
    dir="$(find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)"
    if [ -z "$dir" ]; then
        log "the source of $1 was not unpacked" >&2
        exit 1
    fi
    echo "$dir"
}

# build_one <source package> <cmake options...>
build_one() {
    local name="$1"
    shift
    local src
    src="$(source_dir "$name")"
    local out="$deps/work/$name"
    log "building $name"
    rm -rf "$out"
    emcmake cmake -S "$src" -B "$out" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF \
        "$@" >"$out.log" 2>&1 || { tail -n 40 "$out.log" >&2; exit 1; }
    cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 || { tail -n 40 "$out.log" >&2; exit 1; }
    cmake --install "$out" >>"$out.log" 2>&1 || { tail -n 40 "$out.log" >&2; exit 1; }
}

build_all() {
    rm -rf "$prefix" "$deps/work"
    mkdir -p "$prefix" "$deps/work"
    build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
    build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    build_one libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    # stb_image and miniz ship inside SDL2_image: PNG and JPEG need no other
    # library. "Vendored" keeps its package file from asking for libpng and
    # libjpeg, which the built-in loaders do not use.
    build_one libsdl2-image -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
    build_one fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON
    build_one nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON
    build_one cli11 -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF -DCLI11_INSTALL=ON
    stamp_text >"$prefix/.stamp"
}

for tool in emcmake apt-get dpkg-source cmake ninja; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        log "$tool is missing (scripts/build-web.sh installs it)" >&2
        exit 1
    fi
done

start=$(date +%s)
fetch_sources
build_all
rm -rf "$deps/work" "$deps/src"
log "done in $(($(date +%s) - start)) s: $prefix"
