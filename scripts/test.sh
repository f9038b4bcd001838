#!/usr/bin/env bash
# Sets up, builds and runs every test program in one tree built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), so the sources compile once and every test, the file and
# archive readers' and the window tests' alike, runs sanitized. Prints the time of each step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# Builds and tests take every core the process may use, unless the build's parallel level is set.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

times=()
timed() {
  local label=$1 start=$SECONDS
  shift
  "$@"
  times+=("$(printf '%-16s %5d s' "$label:" $((SECONDS - start)))")
}
# The times so far, also when a step fails.
trap 'printf "%s\n" "${times[@]}"' EXIT

timed "set-up" bash scripts/setup.sh
timed "sanitized build" bash scripts/build.sh --sanitize
# The leak checker's suppressions and the stack on undefined behaviour come with each test (CTest).
timed "sanitized tests" xvfb-run -a ctest --test-dir build-asan --output-on-failure -j "$jobs"
