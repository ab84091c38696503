// Keeps part of the frames before: the new picture over the history, which moving things leave
// as a fading trail. With an overlay (the world's texts, drawn apart) a second picture is the
// blurred one with the overlay over it, so texts stay sharp and never enter the history.
in vec2 vUv;

uniform sampler2D uCurrent;
uniform sampler2D uHistory;
uniform sampler2D uOverlay;  // premultiplied
uniform float uKeep;         // share of the history, 0 to below 1
uniform bool uOverlayOn;

layout(location = 0) out vec4 fragColor;     // the next history
layout(location = 1) out vec4 pictureColor;  // what the later effects see (with an overlay only)

void main() {
  vec3 blurred = mix(texture(uCurrent, vUv).rgb, texture(uHistory, vUv).rgb, uKeep);
  fragColor = vec4(blurred, 1.0);
  vec4 over = uOverlayOn ? texture(uOverlay, vUv) : vec4(0.0);
  pictureColor = vec4(blurred * (1.0 - over.a) + over.rgb, 1.0);
}
