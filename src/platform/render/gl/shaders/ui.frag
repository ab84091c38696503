// A radial fill keeps the fragments whose angle about the quad's centre, counted from the start
// angle in the fill's turning direction, lies within the filled part of the full turn.
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vRadial;

uniform sampler2D uTexture;

out vec4 fragColor;

const float kTurn = 6.28318530718;

void main() {
  if (vRadial.x < 1.0) {
    float angle = mod((atan(vLocal.y, vLocal.x) - vRadial.y) * vRadial.z, kTurn);
    if (angle >= vRadial.x * kTurn) discard;
  }
  vec4 texel = texture(uTexture, vUv) * vColor;
  if (texel.a <= 0.0) discard;
  fragColor = texel;
}
