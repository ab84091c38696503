#!/usr/bin/env bash
# Checks the web build in a headless browser: serves build-web/ on a local port, plays it in
# Debian's chromium through playwright-core as a phone (the language screen, a tap into the menu and one on Play into the tutorial,
# walking and firing there), and fails when the page breaks, no frame runs, the play goes wrong
# or the tutorial's screenshot is one flat colour: build/web-check/screenshot.png.
#   tools/web-check.sh          (after make web)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build/web-check

if [[ ! -f build-web/index.wasm ]]; then
  echo "web-check: no build-web/index.wasm; run make web first" >&2
  exit 1
fi
tools/deps.sh test
if ! command -v chromium >/dev/null; then
  apt-get install -y --no-install-recommends chromium
fi
mkdir -p "$work"
if [[ ! -d "$work/node_modules/playwright-core" ]]; then
  npm install --prefix "$work" --no-audit --no-fund --silent playwright-core@1
fi

port=${WEB_CHECK_PORT:-8765}
# Debian's python itself: a version manager's shim would start the server as a child of its own
# and leave it running when the shim is stopped.
py=python3
[[ -x /usr/bin/python3 ]] && py=/usr/bin/python3
"$py" -m http.server "$port" --bind 127.0.0.1 --directory build-web >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server"' EXIT
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

NODE_PATH=$work/node_modules node tools/web-check.js "http://127.0.0.1:$port/" "$work/screenshot.png"
# A page that draws nothing is one colour; the tutorial's room, lights and HUD are far from it.
spread=$(convert "$work/screenshot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "screenshot grey spread: $spread"
if awk -v s="$spread" 'BEGIN { exit !(s < 0.02) }'; then
  echo "web-check: the screenshot is flat, the game drew nothing" >&2
  exit 1
fi
