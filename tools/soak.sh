#!/usr/bin/env bash
# The soak: a random-input player (keys, mouse buttons and moves, the wheel and touches, at
# random from a seed) plays every scene of the project headless under ASan and UBSan, once for
# a sixth of SOAK_SECONDS of game time and once for all of it. Any sanitizer report fails it;
# the table shows whether objects and memory stay flat between the short and the long run.
#   tools/soak.sh [SOAK_SECONDS] [SEED]        (default 3600 s, seed 1; docs/building.md)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${SOAK_SECONDS:-3600}}
seed=${2:-${SOAK_SEED:-1}}
jobs=${JOBS:-$(nproc)}

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs" --target shamble
game=build/sanitize/src/shamble
work=build/soak
rm -rf "$work" && mkdir -p "$work"

# One script for the longest run; the short run plays its beginning.
python3 - "$seconds" "$seed" >"$work/input.json" <<'PY'
import json, random, sys
seconds, seed = float(sys.argv[1]), int(sys.argv[2])
rng = random.Random(seed)
keys = ["W", "A", "S", "D", "Space", "P", "Return", "R", "Q", "M", "E", "Escape", "Keypad Enter",
        "1", "2", "3", "4", "Left Shift", "Tab"]
held, touches, events, t = set(), set(), [], 0.0
while t < seconds:
    t += rng.expovariate(8.0)  # some eight events a second
    kind = rng.random()
    at = round(t, 4)
    if kind < 0.45:
        key = rng.choice(keys)
        down = key not in held
        (held.add if down else held.discard)(key)
        events.append({"t": at, "key": key, "down": down})
    elif kind < 0.65:
        events.append({"t": at, "mouse": [rng.random(), rng.random()]})
    elif kind < 0.75:
        events.append({"t": at, "button": rng.choice(["left", "right"]), "down": rng.random() < 0.5})
    elif kind < 0.78:
        events.append({"t": at, "wheel": rng.choice([-1, 1])})
    else:
        finger = rng.randrange(3)
        if finger not in touches:
            touches.add(finger)
            events.append({"t": at, "touch": finger, "x": rng.random(), "y": rng.random(), "phase": "began"})
        elif rng.random() < 0.7:
            events.append({"t": at, "touch": finger, "x": rng.random(), "y": rng.random(), "phase": "moved"})
        else:
            touches.discard(finger)
            events.append({"t": at, "touch": finger, "phase": "ended"})
json.dump({"version": 1, "events": events}, sys.stdout)
PY

scenes=$(python3 -c 'import json; print(" ".join(json.load(open("data/project.json"))["scenes"]))')
failed=0
printf '%-12s %8s %9s %8s %10s %8s %s\n' scene seconds frames objects "max RSS" wall result
for scene in $scenes; do
  for run in $(python3 -c "print($seconds / 6, $seconds)"); do
    out=$work/$scene-$run
    mkdir -p "$out/home"
    set +e
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      /usr/bin/time -f '%M %e' -o "$out/time" "$game" --headless --scene "$scene" --seconds "$run" \
      --input "$work/input.json" --home "$out/home" --dump "$out/dump.json" >"$out/log" 2>&1
    code=$?
    set -e
    # time's last line is the figures; a failed run's exit status comes before them.
    read -r rss wall < <(tail -n1 "$out/time") || true
    objects=$(python3 -c "import json; print(len(json.load(open('$out/dump.json'))['objects']))" 2>/dev/null || echo -)
    result=ok
    if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/log"; then
      result="SANITIZER REPORT (see $out/log)"
      failed=1
    elif ((code != 0)); then
      result="exit $code (see $out/log)"
    fi
    frames=$(python3 -c "import math; print(math.ceil($run * 60 - 1e-9))")
    printf '%-12s %8.0f %9s %8s %8s MB %7ss %s\n' "$scene" "$run" "$frames" "$objects" "$((${rss:-0} / 1024))" "${wall:-?}" "$result"
  done
done
exit $failed
