#!/usr/bin/env bash
# Checks every translation file with gettext's own checker: syntax, header, duplicate entries
# and format strings. The game's reader is stricter in places (it wants a msgctxt on every
# entry); its tests read the same files.
#   tools/check-po.sh [FILE.po...]     (default: data/locale/*.po)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v msgfmt >/dev/null; then
  echo "check-po: msgfmt not found; install gettext (tools/deps.sh test)" >&2
  exit 1
fi
if (($# == 0)); then
  set -- data/locale/*.po
fi
failed=0
for file in "$@"; do
  if ! msgfmt --check --check-format -o /dev/null "$file"; then
    failed=1
  fi
done
if ((failed)); then
  echo "check-po: some translation files have errors (above)" >&2
  exit 1
fi
echo "check-po: $# files checked"
