// UI canvases: quads in screen pixels from the bottom-left, tinted per vertex. `aLocal` runs
// from -1 to 1 across the quad and `aRadial` carries its radial fill (amount, start angle,
// turn: 1 counter-clockwise, -1 clockwise) for the fragment test.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aRadial;

uniform vec2 uScreen;

out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vRadial;

void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vRadial = aRadial;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
