// One step up the bloom chain: a 3x3 tent over the smaller level, added to the larger one by
// the blend (one, one) with a weight that sets how far the glow scatters.
in vec2 vUv;

uniform sampler2D uSource;
uniform vec2 uTexel;  // one texel of the source
uniform float uWeight;

out vec4 fragColor;

void main() {
  vec3 sum = texture(uSource, vUv).rgb * 4.0;
  sum += (texture(uSource, vUv + vec2(uTexel.x, 0.0)).rgb + texture(uSource, vUv - vec2(uTexel.x, 0.0)).rgb +
          texture(uSource, vUv + vec2(0.0, uTexel.y)).rgb + texture(uSource, vUv - vec2(0.0, uTexel.y)).rgb) * 2.0;
  sum += texture(uSource, vUv + uTexel).rgb + texture(uSource, vUv - uTexel).rgb +
         texture(uSource, vUv + vec2(uTexel.x, -uTexel.y)).rgb + texture(uSource, vUv + vec2(-uTexel.x, uTexel.y)).rgb;
  fragColor = vec4(sum / 16.0 * uWeight, 1.0);
}
