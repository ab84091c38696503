#!/usr/bin/env bash
# A rewarded house ad watched in the ads' test scene on a phone-sized window: the card covers the
# menu, a click on a menu button under it does nothing, the countdown pays 680, Escape closes it.
#   house-ad.sh SHAMBLE WORK_FOLDER          (run inside xvfb-run with a 412x915 screen)
set -euo pipefail
. "$(dirname "$0")/common.sh" "$@"

start_game "$work/game.log" --scene AdsTest --windowed --size 412x915 --home "$work/home" \
  --dump "$work/dump.json" --frames 1500
wait_for_window
sleep 1.5  # the ad loads in half a second
# "Watch an ad for 680" (its centre is 64% of the way up).
xdotool mousemove --window "$window" 206 329
sleep 0.2
xdotool click 1
sleep 1
import -window root "$work/card.png"
# "Finish a level" lies under the card: its click must not reach the menu.
xdotool mousemove --window "$window" 206 595
sleep 0.2
xdotool click 1
sleep 5
xdotool key Escape
sleep 1
import -window root "$work/after.png"
wait $game || fail "the game exited with $? (see $work/game.log)"
trap - EXIT

mean() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -resize '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
near() {
  read -r r g b <<<"$5"
  (( r >= $1 - $4 && r <= $1 + $4 && g >= $2 - $4 && g <= $2 + $4 && b >= $3 - $4 && b <= $3 + $4 ))
}
# The first card (the colours) has a slate-blue panel; the menu's background is near black.
panel=$(mean "$work/card.png" 20 420 8 8)
near 31 42 58 12 "$panel" || fail "no card on screen: $panel"
menu=$(mean "$work/after.png" 20 420 8 8)
near 21 22 26 12 "$menu" || fail "the card is still there: $menu"

python3 - "$work/dump.json" "$work/game.log" <<'PY' || fail "the reward did not arrive as it should"
import json, sys
dump = json.load(open(sys.argv[1]))
log = open(sys.argv[2]).read()
checks = {
    "680 money": dump["statics"]["MainMenu.MONEY"] == 680,
    "stored": dump["preferences"].get("money") == 680,
    "the menu under the card was not pressed": dump["statics"]["AdsManager.answeredLevelEnd"] == 0
        and "Loading the interstitial ad." in log and log.count("Loading the interstitial ad.") == 1,
    "closed and the next one loading": "Rewarded ad full screen content closed." in log
        and log.count("Loading the rewarded ad.") == 2,
}
bad = [name for name, ok in checks.items() if not ok]
if bad:
    print("failed:", ", ".join(bad), "|", dump["statics"], dump["preferences"])
    sys.exit(1)
PY
echo "e2e: house ad ok"
