#!/usr/bin/env bash
# Sets up, builds and runs every test; then runs the tests of the file and archive readers
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# Test executables whose code reads files, archives and typed texts (the kept fuzzing corpora among
# them): they also run sanitized. Window tests are left out of that run: they read no files and each
# pays the toolkit's start-up under the sanitizers.
sanitized=(platform_tests platform_gdi_tests core_tests geometry_tests values_tests graphics_tests drawings_tests model_tests app_tests)

timed() {
  local label=$1 start=$SECONDS
  shift
  "$@"
  times+=("$label: $((SECONDS - start)) s")
}
times=()

timed "set-up" bash scripts/setup.sh
timed "build" bash scripts/build.sh
labels=$(IFS='|'; echo "${sanitized[*]//_tests/}")
# Suites that open real windows stay out: the toolkit's own caches show up as leaks there.
windowSuites="Ui|WindowHelpers|StartMainFrame|FrameMainFrame|FrameStoreyBar|FrameTreeCtrl|ViewCommandSheet|ViewCommandFrame"
timed "sanitized build" bash scripts/build.sh --sanitize "${sanitized[@]}"
timed "sanitized tests" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -L "^($labels)\$" -E "^(${windowSuites})"
printf 'times: %s\n' "${times[@]}"

# All tests last, so that their summary closes the output (ctest prints their time itself).
xvfb-run -a ctest --test-dir build --output-on-failure -j "$(nproc)"
