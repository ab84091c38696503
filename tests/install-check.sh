#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game from elsewhere, as a
# player's desktop would: the files where Debian expects them, the data found without --data,
# --help and --version, and valid desktop and AppStream files.
#   install-check.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "install: $*" >&2; exit 1; }
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed (see $work/install.log)"

for file in games/shamble share/games/shamble/data/project.json share/games/shamble/data/scenes/Tutorial.json \
            share/games/shamble/data/locale/en.po share/games/shamble/art/sprites.json \
            share/games/shamble/art/sprites.png share/applications/org.shamble.Shamble.desktop \
            share/icons/hicolor/scalable/apps/org.shamble.Shamble.svg share/metainfo/org.shamble.Shamble.metainfo.xml; do
  [[ -e "$prefix/$file" ]] || fail "nothing installed at $file"
done
for left in share/games/shamble/data/art share/games/shamble/data/maps; do
  [[ ! -e "$prefix/$left" ]] || fail "$left is the makers' and was installed"
done

game=$prefix/games/shamble
cd "$work"  # nowhere near a data/ folder
"$game" --version | grep -Eq '^shamble [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version: $("$game" --version)"
"$game" --help | grep -q -- '--fullscreen' || fail "--help does not list the options"
env -u SHAMBLE_DATA -u SHAMBLE_ART "$game" --headless --scene Tutorial --frames 30 --home "$work/home" \
  --dump "$work/dump.json" >"$work/game.log" 2>&1 || fail "the installed game did not run (see $work/game.log)"
grep -q '"name": "Tutorial"' "$work/dump.json" || fail "the installed game did not reach the Tutorial"
if command -v xvfb-run >/dev/null; then
  env -u SHAMBLE_DATA -u SHAMBLE_ART xvfb-run -a -s "-screen 0 1280x720x24" "$game" --frames 20 --home "$work/home" \
    >"$work/window.log" 2>&1 || fail "the installed game did not open its window (see $work/window.log)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.shamble.Shamble.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "the AppStream metadata is not valid: $(cat "$work/appstream.log")"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.shamble.Shamble.desktop" || fail "the desktop entry is not valid"
fi
echo "install: ok ($prefix)"
