#!/usr/bin/env bash
# Sets up, builds and runs every test program in one tree built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), so the sources compile once and every test, the file and
# archive readers' and the window tests' alike, runs sanitized. Prints the wall and CPU time of each
# step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# Builds and tests take every core the process may use, unless the build's parallel level is set.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# The CPU seconds, user and system, of the finished processes this script has waited for (with theirs):
# fields 16 and 17 of its /proc entry, in clock ticks.
children_cpu() {
  local stat fields
  stat=$(</proc/$$/stat)
  read -r -a fields <<<"${stat##*) }"
  local tick
  tick=$(getconf CLK_TCK)
  echo $((fields[13] / tick)) $((fields[14] / tick))
}

times=()
timed() {
  local label=$1 start=$SECONDS user0 sys0 user1 sys1
  shift
  read -r user0 sys0 < <(children_cpu)
  "$@"
  read -r user1 sys1 < <(children_cpu)
  times+=("$(printf '%-16s %5d s   CPU %6d s (user %d, system %d)' "$label:" $((SECONDS - start)) \
    $((user1 - user0 + sys1 - sys0)) $((user1 - user0)) $((sys1 - sys0)))")
}
# The times so far, also when a step fails.
trap 'printf "%s\n" "${times[@]}"' EXIT

timed "set-up" bash scripts/setup.sh
timed "sanitized build" bash scripts/build.sh --sanitize
# The leak checker's suppressions and the stack on undefined behaviour come with each test (CTest).
timed "sanitized tests" xvfb-run -a ctest --test-dir build-asan --output-on-failure -j "$jobs"
