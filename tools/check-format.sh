#!/usr/bin/env bash
# Fails, listing them, when C++ files of the tree are not as clang-format (the root's
# .clang-format) would write them. Fix with: clang-format -i FILE...
#   tools/check-format.sh [FILE...]     (default: every C++ file git knows, committed or not)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format not found; install it (tools/deps.sh test)" >&2
  exit 1
fi
if (($# == 0)); then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
    '*.cpp' '*.h' '*.cc' '*.hpp' '*.c' | while read -r f; do [[ -f $f ]] && echo "$f"; done)
  set -- "${files[@]}"
fi
# One run over all files; a file is named in its first violation's line.
mapfile -t unformatted < <(clang-format --dry-run --Werror "$@" 2>&1 >/dev/null |
  sed -n 's/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if ((${#unformatted[@]})); then
  echo "check-format: ${#unformatted[@]} file(s) not formatted (clang-format -i FILE...):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: $# files formatted"
