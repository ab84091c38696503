// Multiplies the lit picture by the light buffer (drawn with the blend dst * src).
in vec2 vUv;

uniform sampler2D uLight;
uniform vec2 uLightScale;  // the part of the light buffer the viewport used

out vec4 fragColor;

void main() { fragColor = vec4(texture(uLight, vUv * uLightScale).rgb, 1.0); }
