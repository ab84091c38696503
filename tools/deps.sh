#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs and that are still missing.
#   tools/deps.sh [build|test|web|all]      (default: build)
# As root it runs apt-get itself, otherwise through sudo; when neither is possible it prints
# the one command to run and fails, so `make play` and `make test` never half-build.
set -euo pipefail

# --- The package lists: the one place that names them. ---------------------------------
# A module that needs a package adds it to its purpose's list here, with the reason.
# Compilers, build tools and the libraries of the desktop build: JSON, GoogleTest, Box2D
# (physics), Dear ImGui (the GUI pass).
BUILD_PACKAGES=(cmake ninja-build g++ make pkg-config nlohmann-json3-dev libgtest-dev libbox2d-dev
  libimgui-dev)
# The window, the renderer and the art build: SDL2 with SDL2_image and SDL2_ttf, libepoxy,
# rsvg-convert for the SVG art, DejaVu for world texts; SDL2_mixer for the audio backend.
BUILD_PACKAGES+=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev librsvg2-bin
  fonts-dejavu-core libsdl2-mixer-dev)
# What the tests need beyond the build: msgfmt checks the translation files
# (tools/check-po.sh); the end-to-end tests run on a virtual X display with Mesa's software GL,
# send real X input and compare screenshots; the shaders are checked in both GLSL dialects;
# sox measures our WAV files' levels.
TEST_PACKAGES=(gettext xvfb xauth xdotool imagemagick libgl1-mesa-dri glslang-tools python3 sox)
# The test builds compile through ccache when it is there: a second run on one machine (CI's
# fresh clones among them) reuses what the first compiled.
TEST_PACKAGES+=(ccache)
# CI holds the tree to .clang-format (tools/check-format.sh).
TEST_PACKAGES+=(clang-format)
# The fuzz targets (make fuzz, tools/fuzz.sh): clang with libFuzzer and the sanitizers' runtimes.
TEST_PACKAGES+=(clang libclang-rt-14-dev)
# The web canary: Debian's emscripten 3.1.6 and node to run its output. It builds
# GoogleTest from the sources libgtest-dev ships and reads nlohmann-json's headers.
WEB_PACKAGES=(emscripten nodejs cmake ninja-build make nlohmann-json3-dev libgtest-dev)
# The web game's fonts are cut down to the game's characters with fontTools (tools/font-subset.py)
# and its sprite atlas quantized with pngquant.
WEB_PACKAGES+=(python3-fonttools pngquant)
# -------------------------------------------------------------------------------------------

purpose=${1:-build}
case "$purpose" in
  build) wanted=("${BUILD_PACKAGES[@]}") ;;
  test) wanted=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  web) wanted=("${WEB_PACKAGES[@]}") ;;
  all) wanted=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [build|test|web|all]" >&2
    exit 2
    ;;
esac

missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != installed ]]; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "deps: missing Debian packages for '$purpose': ${missing[*]}"
if ((EUID == 0)); then
  as_root=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [[ -t 0 && -z "${CI:-}" ]]; }; }; then
  # Without a password sudo just works; at a terminal it may ask for one.
  as_root=(sudo)
else
  echo "deps: cannot install them without root. Run this, then try again:" >&2
  echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
