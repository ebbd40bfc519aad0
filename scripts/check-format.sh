#!/usr/bin/env bash
# Checks that C++ files follow .clang-format. Without arguments it checks the
# files changed since the tree was last formatted as a whole (the last commit
# that changed .clang-format), uncommitted and new files included; with
# arguments, those files. `scripts/check-format.sh --fix` formats the changed
# files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format-14}
mode=(--dry-run --Werror)
if [ "${1:-}" = "--fix" ]; then
  mode=(-i)
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  base=$(git log -1 --format=%H -- .clang-format 2>/dev/null || true)
  if [ -n "$base" ]; then
    mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
                           git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
  else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  fi
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no changed C++ files"
  exit 0
fi
"$formatter" "${mode[@]}" "${files[@]}"
echo "format: ${#files[@]} C++ files follow .clang-format"
