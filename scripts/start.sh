#!/usr/bin/env bash
# Sets up, builds and starts the main program; "start.sh Qorvin [list.HLZ]" starts the timber-list
# program instead, with the list when one is named.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
program=Tamrol
if [ "${1:-}" = "Qorvin" ]; then
  program=Qorvin
  shift
fi
# Only the program and what it loads: the test programs are built by the test command.
bash scripts/build.sh "$program"
exec "build/bin/$program" "$@"
