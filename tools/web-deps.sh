#!/usr/bin/env bash
# Builds the libraries of the web build from Debian's source packages with Debian's emscripten
# into a cached prefix: SDL2, SDL2_mixer, SDL2_ttf, SDL2_image, FreeType, Box2D and Dear ImGui
# (with its OpenGL backend for WebGL 2). A second run with the same package versions does
# nothing.
#   tools/web-deps.sh [PREFIX]     (default: $SHAMBLE_WEB_PREFIX, else build/web-prefix)
# A prefix outside the clone (CI: /var/cache/shamble/web-prefix) outlives the clone; runs that
# share it take turns through a lock beside it.
# Needs root once, to add a deb-src entry for the Debian sources already configured.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
prefix=${1:-${SHAMBLE_WEB_PREFIX:-$root/build/web-prefix}}
sources=$root/build/web-src

tools/deps.sh web
# The frozen cache Debian ships holds every system library the build needs (docs/building.md).
unset EM_CACHE EM_FROZEN_CACHE
# emcc's optimizing passes at -O2 load node modules that Debian installs here.
export NODE_PATH=/usr/share/nodejs

packages=(libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image freetype box2d imgui)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The source packages come from the same mirror and suites as the binary ones.
entry=/etc/apt/sources.list.d/shamble-deb-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  as_root tee "$entry" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  as_root apt-get update
fi
if ! command -v dpkg-source >/dev/null; then
  as_root apt-get install -y --no-install-recommends dpkg-dev
fi

versions=""
for package in "${packages[@]}"; do
  version=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)
  if [[ -z "$version" ]]; then
    echo "web-deps: no source package $package (is the deb-src entry there?)" >&2
    exit 1
  fi
  versions+="$package $version"$'\n'
done
# The recipe is part of the key: a changed script builds again.
key="${versions}recipe $(sha256sum "$0" | cut -c1-16)"
stamp=$prefix/versions.txt
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [[ -f "$stamp" && "$(cat "$stamp")" == "$key" ]]; then
  exit 0
fi

start=$(date +%s)
rm -rf "$prefix" "$sources"
mkdir -p "$prefix" "$sources"
cd "$sources"
while read -r package version; do
  [[ -n "$package" ]] || continue
  apt-get source --only-source "$package=$version" >"$package.log" 2>&1 || {
    cat "$package.log" >&2
    exit 1
  }
done <<<"$versions"
src() { find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

jobs=${JOBS:-$(nproc)}
# Static libraries only, installed into the prefix; emscripten's own ports (-sUSE_SDL=2 and
# friends) would download, so each library finds the others in the prefix instead.
build() {
  local name=$1 source=$2
  shift 2
  echo "web-deps: $name"
  emcmake cmake -S "$source" -B "$sources/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$sources/$name.log" 2>&1 &&
    ninja -C "$sources/build-$name" -j "$jobs" install >>"$sources/$name.log" 2>&1 || {
    tail -40 "$sources/$name.log" >&2
    echo "web-deps: $name failed, the whole log: $sources/$name.log" >&2
    exit 1
  }
}

# No threads: a page without cross-origin isolation has no SharedArrayBuffer.
build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build box2d "$(src box2d)" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF
# The art is PNG (read through stb_image inside SDL2_image, written by the atlas packer), the
# sounds WAV: every other format is off, so nothing else is looked for.
build sdl2-image "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  $(for f in AVIF GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do echo "-DSDL2IMAGE_$f=OFF"; done)
build sdl2-mixer "$(src libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
  $(for f in FLAC MOD MP3 MIDI OPUS VORBIS; do echo "-DSDL2MIXER_$f=OFF"; done)
build sdl2-ttf "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

# Dear ImGui has no build system of its own: the core and the OpenGL 3 backend in its ES 3
# dialect (WebGL 2), laid out like Debian's libimgui-dev (include/imgui, backends/ inside).
echo "web-deps: imgui"
imgui=$(src imgui)
mkdir -p "$sources/build-imgui" "$prefix/include/imgui/backends" "$prefix/lib"
objects=()
for file in imgui imgui_draw imgui_tables imgui_widgets imgui_demo misc/cpp/imgui_stdlib backends/imgui_impl_opengl3; do
  object=$sources/build-imgui/$(basename "$file").o
  em++ -O2 -std=c++17 -fno-exceptions -DIMGUI_IMPL_OPENGL_ES3 -I"$imgui" -c "$imgui/$file.cpp" -o "$object"
  objects+=("$object")
done
emar rcs "$prefix/lib/libimgui.a" "${objects[@]}"
cp "$imgui"/*.h "$imgui"/misc/cpp/imgui_stdlib.h "$prefix/include/imgui/"
cp "$imgui"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"

printf '%s' "$key" >"$stamp"
echo "web-deps: built in $(($(date +%s) - start)) s into $prefix"
