#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: Xvfb picks a free display number itself
# (-displayfd), so tests started side by side never share or race for one.
#   tests/e2e/with-xvfb.sh WIDTHxHEIGHT command args...
set -euo pipefail
size=$1
shift
ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 100); do
  [[ -s $ready ]] && break
  kill -0 "$server" 2>/dev/null || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s $ready ]] || { echo "with-xvfb: Xvfb gave no display" >&2; exit 1; }
# LeakSanitizer's exit-time scan crashes among the threads of Mesa's llvmpipe ("Tracer caught
# signal 11"), so leak checking is off on the display; every other check stays on.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
DISPLAY=:$(head -n1 "$ready") "$@"
