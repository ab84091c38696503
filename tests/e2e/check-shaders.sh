#!/usr/bin/env bash
# Compiles every shader as the renderer does, with each version line in front: GLSL 330 core for
# the desktop and GLSL ES 300 for the web and phones (which rejects, for one, implicit int-to-float
# conversions). The preambles must match ShaderPreamble() in GlShader.cpp.
set -euo pipefail
folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for shader in "$folder"/*.vert "$folder"/*.frag; do
  name=$(basename "$shader")
  { printf '#version 330 core\n'; cat "$shader"; } >"$work/core-$name"
  { printf '#version 300 es\nprecision mediump float;\nprecision mediump sampler2D;\n'; cat "$shader"; } >"$work/es-$name"
  for variant in core es; do
    if ! glslangValidator "$work/$variant-$name" >"$work/log" 2>&1; then
      echo "$name ($variant):"; cat "$work/log"; status=1
    fi
  done
done
exit $status
