#!/usr/bin/env bash
# Sets up, builds and starts the main program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
# Only the program and what it loads: the test programs are built by the test command.
bash scripts/build.sh Tamrol
exec build/bin/Tamrol "$@"
