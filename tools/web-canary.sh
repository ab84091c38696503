#!/usr/bin/env bash
# The web canary: builds the platform library and its tests with Debian's emscripten 3.1.6
# (clang 14, libc++ 13) and runs them under node, so the core stays inside the web's C++
# subset. Fails when the build or any test fails. The facts behind it: docs/building.md.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh web

# Debian's package ships emscripten's system libraries prebuilt in a frozen, read-only
# cache under /usr/share/emscripten/cache. A cache set elsewhere (EM_CACHE in a user's
# environment) would be empty and frozen, and every link would fail.
unset EM_CACHE EM_FROZEN_CACHE

jobs=${JOBS:-$(nproc)}
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"
