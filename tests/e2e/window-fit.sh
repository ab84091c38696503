#!/usr/bin/env bash
# The window on a small desktop: it opens inside the screen, remembers its place and full screen
# in its own file, F11 fills the screen, and --size still wins.
#   window-fit.sh SHAMBLE WORK_FOLDER          (run inside xvfb-run with a 1280x720 screen)
set -euo pipefail
shamble=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "e2e: $*" >&2; exit 1; }

# "X Y W H" of the game's window, once it is there.
geometry() {
  local window
  window=$(timeout 20 xdotool search --sync --name '^Shamble$' | head -1) || fail "no window appeared"
  sleep 1
  xdotool getwindowgeometry --shell "$window" | python3 -c '
import sys
g = dict(line.strip().split("=") for line in sys.stdin if "=" in line)
print(g["X"], g["Y"], g["WIDTH"], g["HEIGHT"])'
}

run() {
  "$shamble" --windowed --home "$work/home" "$@" >>"$work/game.log" 2>&1 &
  game=$!
}

# First start: a share of the 1280x720 screen, all of it on the screen.
run --frames 150
read -r x y w h < <(geometry)
key=$(timeout 20 xdotool search --name '^Shamble$' | head -1)
wait $game || fail "the game exited with $? (see $work/game.log)"
(( x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 720 )) || fail "window $w x $h at $x,$y does not fit 1280x720"
(( w >= 640 && h >= 360 )) || fail "window $w x $h is too small for a 1280x720 desktop"
[[ -f "$work/home/window-state.json" ]] || fail "no window-state.json in the settings folder"
[[ ! -f "$work/home/preferences.json" ]] || ! grep -q width "$work/home/preferences.json" ||
  fail "the window's size went into the preferences"
echo "first window: ${w}x${h} at $x,$y"

# The remembered file says where it goes next time.
python3 - "$work/home/window-state.json" <<'PY'
import json, sys
path = sys.argv[1]
state = json.load(open(path))
state.update({"width": 800, "height": 450, "x": 40, "y": 30, "fullScreen": False})
json.dump(state, open(path, "w"))
PY
run --frames 300
read -r x y w h < <(geometry)
window=$(xdotool search --name '^Shamble$' | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" F11
wait $game || fail "the game exited with $? (see $work/game.log)"
(( w == 800 && h == 450 && x == 40 && y == 30 )) || fail "the remembered 800x450 at 40,30 opened as ${w}x${h} at $x,$y"
# A bare X server has no window manager to grow a window to full screen, so F11 shows in what
# the game remembers: full screen, over the window's own size and place.
grep -q '"fullScreen": true' "$work/home/window-state.json" || fail "F11 did not go to full screen"
grep -q '"width": 800' "$work/home/window-state.json" || fail "full screen lost the window's own size"
echo "remembered window: ${w}x${h} at $x,$y; F11 remembered as full screen"

# --size wins over what was remembered (and leaves it alone).
run --size 640x360 --frames 120
read -r x y w h < <(geometry)
wait $game || fail "the game exited with $? (see $work/game.log)"
(( w == 640 && h == 360 )) || fail "--size 640x360 opened ${w}x${h}"
grep -q '"fullScreen": true' "$work/home/window-state.json" || fail "a --size run changed the remembered placement"
echo "e2e: window fits ok"
