#!/usr/bin/env bash
# A live game in a window, played with real X input and recorded, then replayed headless: the
# replay must end in the same state as the live game.
#   record-replay.sh SHAMBLE WORK_FOLDER          (run inside xvfb-run with an 800x600 screen)
set -euo pipefail
. "$(dirname "$0")/common.sh" "$@"

start_game "$work/live.log" --scene Demo --windowed --size 800x600 --home "$work/home" \
  --record "$work/recording.json" --dump "$work/live.json" --frames 240
wait_for_window
sleep 0.3
# Walk up, then right and up at once, click, and move the mouse while walking.
xdotool keydown w
sleep 0.4
xdotool keydown d
xdotool mousemove --window "$window" 500 200
sleep 0.3
xdotool keyup w
xdotool click 1
sleep 0.3
xdotool keyup d
xdotool mousemove --window "$window" 300 400
wait $game || fail "the live game exited with $? (see $work/live.log)"
trap - EXIT

# The player's preferences stay out of it: the replay brings its own.
"$shamble" --headless --scene Demo --input "$work/recording.json" --dump "$work/replay.json" >"$work/replay.log" 2>&1 \
  || fail "the replay exited with $? (see $work/replay.log)"

python3 - "$work/live.json" "$work/replay.json" "$work/recording.json" <<'PY' || fail "the replay differs from the live game"
import json, sys
live, replay, recording = (json.load(open(p)) for p in sys.argv[1:4])
steps = recording["replay"]["frameSteps"]
if len(steps) != 240:
    print("recorded", len(steps), "frame steps, not 240"); sys.exit(1)
if live["statics"]["DemoWalker.keyPresses"] < 2:
    print("the live game saw no walking:", live["statics"]); sys.exit(1)
def state(dump):
    return {o["name"]: (o["position"], o["rotation"], [c["fields"] for c in o["components"]]) for o in dump["objects"]}
a, b = state(live), state(replay)
bad = [name for name in a if a[name] != b.get(name)]
if bad or live["statics"] != replay["statics"]:
    for name in bad:
        print(name, "live", a[name], "replay", b.get(name))
    print("statics live", live["statics"], "replay", replay["statics"])
    sys.exit(1)
PY
echo "e2e: record and replay ok"
