#!/usr/bin/env bash
# Checks the lines of C++ sources that this checkout changed against .clang-format: the changes since
# its merge base with origin/main (or main). A checkout without either has nothing to compare with.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

base=
for ref in origin/main main; do
  if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
    base=$(git merge-base HEAD "$ref")
    break
  fi
done
if [ -z "$base" ]; then
  echo "format check: no main branch to compare with"
  exit 0
fi

# git clang-format answers with a diff of the changed lines it would format, or with one of these.
result=$(git clang-format --diff --extensions cpp,h "$base" --)
case "$result" in
  "no modified files to format" | "clang-format did not modify any files")
    echo "format check: the changed lines keep .clang-format"
    ;;
  *)
    printf '%s\n' "$result"
    echo "format check: these changed lines differ from .clang-format (git clang-format $base formats them)"
    exit 1
    ;;
esac
