#!/usr/bin/env bash
# Sets up, builds and starts the main program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
bash scripts/build.sh
exec build/bin/Tamrol "$@"
