#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize). Extra arguments name targets.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

dir=build
cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir=build-asan
  cmake_args+=(-DTAM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi

# One cache for every clone: paths inside the tree are hashed relative to it.
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=true
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

cmake -S . -B "$dir" -G Ninja "${cmake_args[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" "${targets[@]}"
