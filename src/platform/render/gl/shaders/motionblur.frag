// Keeps part of the frames before: the new picture over the history, which moving things leave
// as a fading trail.
in vec2 vUv;

uniform sampler2D uCurrent;
uniform sampler2D uHistory;
uniform float uKeep;  // share of the history, 0 to below 1

out vec4 fragColor;

void main() { fragColor = vec4(mix(texture(uCurrent, vUv).rgb, texture(uHistory, vUv).rgb, uKeep), 1.0); }
