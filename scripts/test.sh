#!/usr/bin/env bash
# Sets up, builds and runs every test; then runs the tests of the file and archive readers
# once more under AddressSanitizer and UndefinedBehaviorSanitizer. Prints the time of each step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# Builds and tests take every core the process may use, unless the build's parallel level is set.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# Test programs whose code reads files, archives and typed texts (the kept fuzzing corpora among
# them): they also run sanitized.
sanitized=(platform_tests platform_gdi_tests core_tests geometry_tests values_tests graphics_tests drawings_tests model_tests app_tests)
# Suites that open real windows stay out of that run: they read no files, and the toolkit's own
# caches show up as leaks there.
windowSuites="Ui*:WindowHelpers*:StartMainFrame.*:FrameMainFrame.*:FrameStoreyBar.*:FrameTreeCtrl.*:ViewCommandSheet.*:ViewCommandFrame.*"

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
timed "build" bash scripts/build.sh
labels=$(IFS='|'; echo "${sanitized[*]//_tests/}")
timed "sanitized build" bash scripts/build.sh --sanitize "${sanitized[@]}"
timed "sanitized tests" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  GTEST_FILTER="-${windowSuites}" \
  xvfb-run -a ctest --test-dir build-asan --output-on-failure -j "$jobs" -L "^($labels)\$"
timed "tests" xvfb-run -a ctest --test-dir build --output-on-failure -j "$jobs"
