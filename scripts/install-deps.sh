#!/usr/bin/env bash
# Installs the build and test dependencies on Debian/Ubuntu when they are missing.
# Does nothing when everything is already present.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  python3 python3-matplotlib
)
# Optional: a benchmark-only comparison, and a virtual display for the real-window test.
optional=(libboost-dev xvfb xauth)
# `--fuzz`: clang and its runtime libraries (libFuzzer, sanitizers) as well.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang)
  if command -v clang >/dev/null 2>&1; then
    major="$(clang -dumpversion | cut -d. -f1)"
    packages+=("libclang-rt-${major}-dev")
  fi
fi

missing=()
for p in "${packages[@]}" "${optional[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: apt-get not found; please install: ${missing[*]}" >&2
  exit 1
fi

run() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
run apt-get update -qq
# Required packages must install; the optional ones may be unavailable.
required_missing=()
for p in "${missing[@]}"; do
  case " ${optional[*]} " in *" $p "*) ;; *) required_missing+=("$p") ;; esac
done
if [ ${#required_missing[@]} -gt 0 ]; then
  run apt-get install -y -qq --no-install-recommends "${required_missing[@]}"
fi
for p in "${optional[@]}"; do
  case " ${missing[*]} " in
    *" $p "*) run apt-get install -y -qq --no-install-recommends "$p" || echo "install-deps: optional $p not installed" >&2 ;;
  esac
done
# clang may have come with this run: its runtime package is known only now.
if [ "${1:-}" = "--fuzz" ] && [ -z "${BISTRO_DEPS_AGAIN:-}" ]; then
  BISTRO_DEPS_AGAIN=1 exec "$0" --fuzz
fi
