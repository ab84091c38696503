// The atlas texel times the tint; fully transparent texels leave the pixel alone.
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
  vec4 texel = texture(uTexture, vUv) * vColor;
  if (texel.a <= 0.0) discard;
  fragColor = texel;
}
