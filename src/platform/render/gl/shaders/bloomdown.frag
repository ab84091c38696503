// One step down the bloom chain: four bilinear taps between texels average a 4x4 block, and the
// first step keeps only what is brighter than the threshold (with a soft knee).
in vec2 vUv;

uniform sampler2D uSource;
uniform vec2 uTexel;       // one texel of the source
uniform float uThreshold;  // below 0: no threshold (the later steps)

out vec4 fragColor;

void main() {
  vec3 sum = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb +
             texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
  vec3 color = sum * 0.25;
  if (uThreshold >= 0.0) {
    float brightness = max(color.r, max(color.g, color.b));
    float knee = 0.1;
    float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 0.00001);
    float kept = max(soft, brightness - uThreshold) / max(brightness, 0.00001);
    color *= kept;
  }
  fragColor = vec4(color, 1.0);
}
