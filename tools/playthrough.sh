#!/bin/bash
# Every level in every control on Easy, Normal and Hard, with every gun a first campaign owns by
# then; one line of a Markdown table per run, then a summary per level and difficulty and a
# picture of the health lost (tools/playthrough-plot.py). Outside CI: `make playthrough`.
# The difficulty is set as the menu sets it: the enemies' health and the contact damage.
#   tools/playthrough.sh [BUILD_DIR]      (default build/dev; JOBS runs at once, default 4)
# The runs, the summary and health-lost.png land in BUILD_DIR/playthrough/.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/dev}
BOT=$BUILD/src/shamble-bot
JOBS=${JOBS:-4}
[ -x "$BOT" ] || { echo "playthrough: no $BOT; build it first" >&2; exit 1; }
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
# The dearest gun each level can be started with after the levels before it paid (a first
# campaign: 0 USP and 1 Uzi cost nothing, then 2 Negev 400, 3 Sawed-off 1100, 4 Crossbow 1800,
# 5 AK47 2700); every gun up to it is played.
GUNS=(x 1 1 2 3 4 5)
RESULTS=$BUILD/playthrough
mkdir -p "$RESULTS"
run() {
  local level=$1 gun=$2 controls=$3 difficulty=$4
  local home="$OUT/$level-$gun-$controls-$difficulty"
  local multiplier
  case $difficulty in Easy) multiplier=0.75 ;; Hard) multiplier=1.5 ;; *) multiplier=1 ;; esac
  mkdir -p "$home"
  "$BOT" --data "$ROOT/data" --home "$home" --dump "$home/dump.json" --scene "$level" --controls "$controls" \
    --set PlayerShooting.GUN="$gun" --set GameManager.CurrentDifficulty="$difficulty" \
    --set GameManager.DamageMultiplier="$multiplier" >"$home/log" 2>&1
  local code=$?
  python3 - "$home" "$level" "$gun" "$controls" "$difficulty" "$code" <<'PY'
import json, re, sys
home, level, gun, controls, difficulty, code = sys.argv[1:]
log = open(home + "/log").read()
try:
    dump = json.load(open(home + "/dump.json"))
except Exception:
    dump = {"preferences": {}, "statics": {}, "log": []}
result = {"0": "finished", "3": "timed out", "4": "died"}.get(code, "exit " + code)
m = re.search(r"after ([0-9.]+) s of game time(?: \(([0-9.]+) s of wall time\); (\d+) kills, ([0-9.]+) health lost)?", log)
time = m.group(1) if m else "-"
kills = m.group(3) if m and m.group(3) else str(dump["statics"].get("Finish.currentKills", "-"))
lost = m.group(4) if m and m.group(4) else "-"
money = dump["preferences"].get("money", "-")
warnings = sum(1 for l in dump.get("log", []) if l.get("level") != "info" and "shamble-bot: timed out" not in l.get("text", "") and "shamble-bot: the player died" not in l.get("text", ""))
print("\t".join([level, gun, controls, difficulty, result, time, kills, lost, str(money), str(warnings)]))
PY
}
export -f run
export BOT ROOT OUT
for level in 1 2 3 4 5 6; do
  for gun in $(seq 0 "${GUNS[$level]}"); do
    for controls in touch mouse gamepad; do
      for difficulty in Easy Normal Hard; do echo "$level $gun $controls $difficulty"; done
    done
  done
done | xargs -P "$JOBS" -L 1 bash -c 'run "$@"' _ | sort -t$'\t' -k1,1n -k2,2n -k3,3 -k4,4 >"$RESULTS/runs.tsv"
echo "| level | gun | controls | difficulty | result | game s | kills | health lost | money | warnings |"
echo "|---|---|---|---|---|---|---|---|---|---|"
sed 's/\t/ | /g; s/^/| /; s/$/ |/' "$RESULTS/runs.tsv"
echo
python3 "$ROOT/tools/playthrough-plot.py" "$RESULTS/runs.tsv" "$RESULTS"
