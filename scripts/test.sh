#!/usr/bin/env bash
# Sets up, builds and runs every test; then runs the tests of the file and archive readers
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# Test executables whose code reads files and archives: they also run sanitized.
sanitized=(platform_tests core_tests)

bash scripts/setup.sh
bash scripts/build.sh
xvfb-run -a ctest --test-dir build --output-on-failure -j "$(nproc)"

bash scripts/build.sh --sanitize "${sanitized[@]}"
labels=$(IFS='|'; echo "${sanitized[*]//_tests/}")
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -L "^($labels)\$"
