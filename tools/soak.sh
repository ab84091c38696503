#!/usr/bin/env bash
# The soak: a random-input player (keys, mouse buttons and moves, the wheel, touches and, where
# input scripts carry them, gamepad buttons, sticks and triggers, at random from a seed) plays
# every scene of the project headless under ASan and UBSan for SOAK_SECONDS of game time. Each
# scene is played from its start for every multiple of SOAK_STEP seconds (default ten minutes)
# up to SOAK_SECONDS, so the table shows, per ten minutes of game time, the wall time, the
# objects at the end and the most memory: a rise that does not level off shows as a column that
# keeps climbing. Runs go JOBS at a time. Any sanitizer report fails it.
#   tools/soak.sh [SOAK_SECONDS] [SEED]      (default 3600 s, seed 1; docs/building.md)
#   SOAK_SCENES="CombatTest" SOAK_STEP=300 tools/soak.sh 1200    (a shortened soak of one scene)
#   SOAK_SET="Player.HP=100000000 ..."   the --set values of every run (default: the player lives)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${SOAK_SECONDS:-3600}}
seed=${2:-${SOAK_SEED:-1}}
step=${SOAK_STEP:-600}
# A player who cannot die stays in the scene being soaked: killed, it is sent to the main menu
# for the rest of the hour.
set_values=${SOAK_SET:-Player.HP=100000000}
# AddressSanitizer keeps freed memory aside (256 MB by default) to catch late uses; filling up
# over the hour, it was the whole of CombatTest's rise (522 -> 596 MB, objects flat, the plain
# build flat at 34 MB). A small quarantine keeps the memory column the game's own.
quarantine=${SOAK_QUARANTINE_MB:-16}
jobs=${JOBS:-$(nproc)}

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs" --target shamble
game=build/sanitize/src/shamble
work=build/soak
rm -rf "$work" && mkdir -p "$work"

# Gamepad events, if this build's input scripts read them: a script of one is tried first.
echo '{"version": 1, "events": [{"t": 0, "gamepads": 1}, {"t": 0, "padButton": "a", "down": true}]}' \
  >"$work/pad-probe.json"
pads=0
if "$game" --headless --scene MainMenu --frames 1 --input "$work/pad-probe.json" --home "$work/probe-home" \
  >"$work/pad-probe.log" 2>&1; then
  pads=1
fi
rm -rf "$work/probe-home"

# One script for the longest run; the shorter runs play its beginning.
python3 - "$seconds" "$seed" "$pads" >"$work/input.json" <<'PY'
import json, random, sys
seconds, seed, pads = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3] == "1"
rng = random.Random(seed)
# No Escape (nor the pad's back): in a level it goes to the main menu, where it quits, which
# ended every run within seconds of its start and left the rest of the hour unplayed. No Tab
# (nor the pad's Start) either: the pause they open offers Leave level, and random presses in it
# sent most levels back to the menu and on into the tutorial.
keys = ["W", "A", "S", "D", "Space", "P", "Return", "R", "Q", "M", "E", "Keypad Enter",
        "1", "2", "3", "4", "Left Shift"]
buttons = ["a", "b", "x", "y", "leftShoulder", "rightShoulder", "up", "down", "left", "right"]
held, pressed, touches, events, t = set(), set(), set(), [], 0.0


def toggle(name, down_now):
    """Presses what is up and lets go of what is down; whether it went down."""
    down = name not in down_now
    (down_now.add if down else down_now.discard)(name)
    return down


if pads:
    events.append({"t": 0, "gamepads": 1})
while t < seconds:
    t += rng.expovariate(8.0)  # some eight events a second
    kind = rng.random() * (1.0 if pads else 0.85)
    at = round(t, 4)
    if kind < 0.40:
        key = rng.choice(keys)
        events.append({"t": at, "key": key, "down": toggle(key, held)})
    elif kind < 0.55:
        events.append({"t": at, "mouse": [rng.random(), rng.random()]})
    elif kind < 0.63:
        events.append({"t": at, "button": rng.choice(["left", "right"]), "down": rng.random() < 0.5})
    elif kind < 0.65:
        events.append({"t": at, "wheel": rng.choice([-1, 1])})
    elif kind < 0.85:
        finger = rng.randrange(3)
        if finger not in touches:
            touches.add(finger)
            events.append({"t": at, "touch": finger, "x": rng.random(), "y": rng.random(), "phase": "began"})
        elif rng.random() < 0.7:
            events.append({"t": at, "touch": finger, "x": rng.random(), "y": rng.random(), "phase": "moved"})
        else:
            touches.discard(finger)
            events.append({"t": at, "touch": finger, "phase": "ended"})
    elif kind < 0.93:
        button = rng.choice(buttons)
        events.append({"t": at, "padButton": button, "down": toggle(button, pressed)})
    elif kind < 0.98:
        events.append({"t": at, "stick": rng.choice(["left", "right"]),
                       "x": round(rng.uniform(-1, 1), 3), "y": round(rng.uniform(-1, 1), 3)})
    else:
        events.append({"t": at, "trigger": rng.choice(["left", "right"]), "pull": round(rng.random(), 3)})
json.dump({"version": 1, "events": events}, sys.stdout)
PY

scenes=${SOAK_SCENES:-$(python3 -c 'import json; print(" ".join(json.load(open("data/project.json"))["scenes"]))')}
lengths=$(python3 -c "
s, step = $seconds, $step
n = max(1, int(s // step))
print(' '.join(str(round(step * k, 3)) for k in range(1, n + 1)) + ('' if n * step >= s else ' ' + str(s)))")
echo "soak: $seconds s of game time per scene in steps of $step s, seed $seed, gamepad events: $([[ $pads == 1 ]] && echo yes || echo 'no (this build'"'"'s input scripts have none)')"

# One run: the scene from its start for `run` seconds; its figures go to its folder.
play() {
  local scene=$1 run=$2 out=$work/$1-$2 code
  mkdir -p "$out/home"
  set +e
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=$quarantine \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 /usr/bin/time -f '%M %e' -o "$out/time" "$game" --headless --scene "$scene" --seconds "$run" \
    --input "$work/input.json" --home "$out/home" --dump "$out/dump.json" \
    $(for v in $set_values; do printf -- '--set %s ' "$v"; done) >"$out/log" 2>&1
  code=$?
  set -e
  echo "$code" >"$out/code"
}
export -f play
export work game set_values quarantine
for scene in $scenes; do
  for run in $lengths; do echo "$scene $run"; done
done | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"'

failed=0
printf '%-12s %8s %9s %8s %10s %8s %-12s %s\n' scene seconds frames objects "max RSS" wall "ends in" result
for scene in $scenes; do
  for run in $lengths; do
    out=$work/$scene-$run
    code=$(cat "$out/code" 2>/dev/null || echo "?")
    # time's last line is the figures; a failed run's exit status comes before them.
    read -r rss wall < <(tail -n1 "$out/time") || true
    objects=$(python3 -c "import json; print(len(json.load(open('$out/dump.json'))['objects']))" 2>/dev/null || echo -)
    # A run that leaves its scene (a menu's button, the player's death) plays another one.
    ends=$(python3 -c "import json; print(json.load(open('$out/dump.json'))['scene']['name'])" 2>/dev/null || echo -)
    result=ok
    if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/log"; then
      result="SANITIZER REPORT (see $out/log)"
      failed=1
    elif [[ $code != 0 ]]; then
      result="exit $code (see $out/log)"
    fi
    frames=$(python3 -c "import math; print(math.ceil($run * 60 - 1e-9))")
    printf '%-12s %8.0f %9s %8s %8s MB %7ss %-12s %s\n' "$scene" "$run" "$frames" "$objects" "$((${rss:-0} / 1024))" \
      "${wall:-?}" "$ends" "$result"
  done
done
exit $failed
