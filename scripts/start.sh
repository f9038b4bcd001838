#!/usr/bin/env bash
# Sets up, builds and starts the main program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
bash scripts/build.sh
if [ -x build/bin/Tamrol ]; then
  exec build/bin/Tamrol "$@"
fi
echo "The build succeeded; the main program Tamrol is not part of the build yet."
