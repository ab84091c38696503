// The last pass from the scene's picture to the screen: lens distortion, chromatic aberration,
// bloom, colour adjustments, vignette and film grain, each switched by its own flag.
precision highp float;

in vec2 vUv;

uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uAspect;  // width / height of the picture

uniform bool uLensOn;
uniform float uLensAmount;  // below 0 a barrel
uniform vec2 uLensCenter;
uniform float uLensScale;

uniform bool uChromaOn;
uniform float uChromaAmount;

uniform bool uBloomOn;
uniform vec3 uBloomColor;  // tint times intensity

uniform bool uColorOn;
uniform float uExposure;  // a factor: 2 to the stops
uniform float uContrast;  // a factor around mid grey
uniform vec3 uColorFilter;
uniform float uHueShift;    // radians
uniform float uSaturation;  // a factor

uniform bool uVignetteOn;
uniform vec3 uVignetteColor;
uniform vec2 uVignetteCenter;
uniform float uVignetteStart;  // distance (1: a corner) where the darkening begins
uniform float uVignetteSoftness;

uniform bool uGrainOn;
uniform float uGrainAmount;
uniform float uGrainResponse;
uniform float uGrainSeed;  // a new value every frame

out vec4 fragColor;

vec2 Distort(vec2 uv) {
  vec2 d = uv - uLensCenter;
  // A barrel samples farther out the farther from the middle, so the middle swells.
  float r2 = dot(d * vec2(uAspect, 1.0), d * vec2(uAspect, 1.0)) / (1.0 + uAspect * uAspect) * 4.0;
  return uLensCenter + d * (1.0 - uLensAmount * r2) / uLensScale;
}

vec3 Sample(vec2 uv) {
  if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) return vec3(0.0);
  return texture(uScene, uv).rgb;
}

vec3 HueShift(vec3 c, float angle) {
  // Rotation about the grey axis.
  vec3 k = vec3(0.57735);
  float cosA = cos(angle);
  return c * cosA + cross(k, c) * sin(angle) + k * dot(k, c) * (1.0 - cosA);
}

float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

void main() {
  vec2 uv = uLensOn ? Distort(vUv) : vUv;
  vec3 color;
  if (uChromaOn) {
    vec2 shift = (uv - 0.5) * uChromaAmount * 0.04;
    color = vec3(Sample(uv - shift).r, Sample(uv).g, Sample(uv + shift).b);
  } else {
    color = Sample(uv);
  }
  if (uBloomOn) color += texture(uBloom, uv).rgb * uBloomColor;
  if (uColorOn) {
    color *= uExposure;
    color = (color - 0.5) * uContrast + 0.5;
    color = max(color, vec3(0.0)) * uColorFilter;
    color = HueShift(color, uHueShift);
    float luma = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = mix(vec3(luma), color, uSaturation);
  }
  if (uVignetteOn) {
    float r = length((vUv - uVignetteCenter) * 1.41421);
    color = mix(color, uVignetteColor, smoothstep(uVignetteStart, uVignetteStart + uVignetteSoftness, r));
  }
  if (uGrainOn) {
    float noise = Hash(gl_FragCoord.xy + vec2(uGrainSeed * 37.0, uGrainSeed * 91.0)) - 0.5;
    float luma = clamp(dot(color, vec3(0.2126, 0.7152, 0.0722)), 0.0, 1.0);
    color += noise * uGrainAmount * 0.5 * (1.0 - uGrainResponse * luma);
  }
  fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
