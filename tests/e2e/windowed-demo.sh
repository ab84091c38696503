#!/usr/bin/env bash
# The windowed demo under a virtual display: real keys, mouse and wheel through xdotool, then the
# state dump and a screenshot are checked.
#   windowed-demo.sh SHAMBLE WORK_FOLDER          (run inside xvfb-run with an 800x600 screen)
set -euo pipefail
. "$(dirname "$0")/common.sh" "$@"

start_game "$work/game.log" --scene Demo --windowed --size 800x600 --home "$work/home" \
  --dump "$work/dump.json" --frames 450
wait_for_window
sleep 0.5
# Walk up for about a second, click the UI panel's button and the GUI pass's button, click twice
# right of the centre, scroll one notch down (farther).
xdotool keydown w
sleep 1
xdotool keyup w
xdotool mousemove --window "$window" 125 190
sleep 0.2
xdotool click 1
sleep 0.2
xdotool mousemove --window "$window" 125 284
sleep 0.2
xdotool click 1
sleep 0.2
xdotool mousemove --window "$window" 600 300
sleep 0.2
xdotool click 1
sleep 0.2
xdotool click 1
xdotool click 5
sleep 0.5
import -window root "$work/screen.png"
wait $game || fail "the game exited with $? (see $work/game.log)"
trap - EXIT

python3 - "$work/dump.json" <<'PY' || fail "the dump does not show the input"
import json, sys
dump = json.load(open(sys.argv[1]))
statics = dump["statics"]
walker = next(o for o in dump["objects"] if o["name"] == "Walker")
cursor = next(o for o in dump["objects"] if o["name"] == "Cursor")
checks = {
    "one movement key press": statics["DemoWalker.keyPresses"] == 1,
    # A second of W at 2 units a second; a loaded machine clamps long frames, so allow less.
    "walked up between 0.5 and 4 units": 0.5 < walker["position"][1] < 4.0 and abs(walker["position"][0]) < 1e-3,
    "four presses of the left button": statics["DemoCursor.clicks"] == 4,
    "one click on the UI button": statics["DemoUiButton.clicks"] == 1,
    "one click on the GUI button": statics["DemoGuiButton.clicks"] == 1,
    "the wheel zoomed out one step": statics["DemoCamera.zoom"] == 7,
    # The cursor follows the mouse: 200 pixels right of the centre is +x in the world.
    "the cursor is right of the walker": cursor["position"][0] > walker["position"][0] + 1.0,
}
bad = [name for name, ok in checks.items() if not ok]
if bad:
    print("failed:", ", ".join(bad), "| statics", statics, "| walker", walker["position"], "| cursor", cursor["position"])
    sys.exit(1)
PY

# The mean colour of a region (x, y from the top-left, as ImageMagick counts) as "r g b" 0-255.
mean() {
  convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage -resize '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
# near R G B TOLERANCE "r g b": each channel within the tolerance.
near() {
  read -r r g b <<<"$5"
  (( ${r} >= $1 - $4 && ${r} <= $1 + $4 && ${g} >= $2 - $4 && ${g} <= $2 + $4 && ${b} >= $3 - $4 && ${b} <= $3 + $4 ))
}
# The walker stands in the middle (the camera follows it): its blue jacket just above its head.
jacket=$(mean 394 281 6 6)
near 47 109 181 40 "$jacket" || fail "no player in the middle: $jacket"
# The floor around it.
floor=$(mean 470 380 12 12)
near 69 67 62 20 "$floor" || fail "no floor below the player: $floor"
# The minimap's corner view sits top right: its left edge shows the level's west wall, where the
# main view has floor.
minimap=$(mean 595 60 5 60)
near 110 115 124 25 "$minimap" || fail "no minimap top right: $minimap"
# The title, a world text, a little above the player: bright pixels where it stands.
bright=$(convert "$work/screen.png" -crop 300x60+250+220 +repage -colorspace gray -threshold 60% -format '%[fx:mean]' info:)
python3 -c "import sys; sys.exit(0 if float('$bright') > 0.02 else 1)" || fail "no title above the player ($bright)"
# The UI panel at the left: its button's blue and the GUI pass's red button below it.
uiButton=$(mean 22 172 18 8)
near 58 110 165 30 "$uiButton" || fail "no UI button in the panel: $uiButton"
guiButton=$(mean 22 268 18 8)
near 120 52 39 40 "$guiButton" || fail "no GUI-pass button in the panel: $guiButton"
echo "e2e: windowed demo ok"
