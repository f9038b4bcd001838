#!/usr/bin/env bash
# The kill trial of saving: a process saves a project of 120,000 objects over and over and is
# killed with SIGKILL at a random moment, 20 times (or as often as the first argument says). After
# each kill the project or its backup must open, and after the next save no temporary file of a
# save may be left in the folder. Both halves are tests of core_tests (KillTrialTest.cpp) that run
# only here.
#
#   scripts/kill-trial.sh [rounds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

rounds=${1:-20}
bash scripts/build.sh core_tests >/dev/null
tests=build/bin/core_tests
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

failures=0
for ((round = 1; round <= rounds; round++)); do
  output=$folder/saver.out
  TAM_KILL_TRIAL_SAVER=$folder "$tests" --gtest_filter=KillTrial.SavesUntilKilled >"$output" 2>&1 &
  saver=$!
  # The project is open (or built) once the saver says so; from then on it only saves.
  for ((wait = 0; wait < 600; wait++)); do
    grep -q '^saving$' "$output" && break
    kill -0 "$saver" 2>/dev/null || break
    sleep 0.1
  done
  # Somewhere within the next three seconds: within a save, between two, or between its renames.
  sleep "$((RANDOM % 3)).$((RANDOM % 1000))"
  kill -9 "$saver" 2>/dev/null || true
  wait "$saver" 2>/dev/null || true
  left=$(find "$folder" -maxdepth 1 -name '.tamsave*' | wc -l)

  if check=$(TAM_KILL_TRIAL_CHECKER=$folder "$tests" --gtest_filter=KillTrial.OpensWhatIsLeftAndSavesAgain 2>&1) &&
     grep -q '^\[  PASSED  \] 1 test' <<<"$check"; then
    echo "round $round: killed with $left temporary file(s) left; $(grep -m1 '^opened' <<<"$check"), none left after the next save"
  else
    failures=$((failures + 1))
    echo "round $round: FAILED"
    echo "$check" | grep -E 'Failure|neither|left after' || true
  fi
done
echo "kill trial: $((rounds - failures)) of $rounds rounds passed"
((failures == 0))
