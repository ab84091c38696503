#!/usr/bin/env bash
# Builds the game as a web page into build-web/ (index.html, index.js, index.wasm and the data
# package index.data): the libraries from Debian's source packages first (tools/web-deps.sh,
# cached, in $SHAMBLE_WEB_PREFIX when set), then the web-game preset. docs/web.md says how to
# serve and check it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/web-deps.sh
# Art: the SVGs become the atlas in the build, rasterised by rsvg-convert.
tools/deps.sh build

# The frozen cache Debian ships holds emscripten's system libraries (docs/building.md), and emcc
# at -O2 loads node modules from Debian's folder.
unset EM_CACHE EM_FROZEN_CACHE
export NODE_PATH=/usr/share/nodejs

jobs=${JOBS:-$(nproc)}
cmake --preset web-game ${SHAMBLE_WEB_PREFIX:+"-DSHAMBLE_WEB_PREFIX=$SHAMBLE_WEB_PREFIX"}
cmake --build --preset web-game -j "$jobs"
