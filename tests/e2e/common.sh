# Sourced by the windowed end-to-end scripts: their two arguments, a fresh work folder, fail(),
# and start_game / wait_for_window for the game under test.
#   . "$(dirname "$0")/common.sh" SHAMBLE WORK_FOLDER
shamble=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "e2e: $*" >&2; exit 1; }

# start_game LOG ARGS...: the game in the background, its output in LOG, its pid in $game; it
# is killed if the script stops early.
start_game() {
  local log=$1
  shift
  "$shamble" "$@" >"$log" 2>&1 &
  game=$!
  trap 'kill $game 2>/dev/null || true' EXIT
}

# Waits for the game's window and gives it the focus; its id in $window.
wait_for_window() {
  window=$(timeout 20 xdotool search --sync --name '^Shamble$' | head -1) || fail "no window appeared"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}
