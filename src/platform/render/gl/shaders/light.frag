// The light a point or cone light adds at a place: full inside the inner radius, fading with the
// square of the distance to nothing at the range; a cone also fades from its inner to its outer
// angle about its direction. Lights add up in the light buffer.
in vec2 vOffset;

uniform vec3 uColor;  // colour times intensity
uniform float uRange;
uniform float uInnerRadius;
uniform vec2 uDirection;  // unit vector
uniform float uCosInner;  // cone: cosines of the half angles; a point light passes -2 for both
uniform float uCosOuter;

out vec4 fragColor;

void main() {
  float distance = length(vOffset);
  float reach = clamp((uRange - distance) / max(uRange - uInnerRadius, 0.0001), 0.0, 1.0);
  float radial = reach * reach;
  float cosAngle = distance > 0.0001 ? dot(vOffset / distance, uDirection) : 1.0;
  float angular = uCosOuter < -1.5 ? 1.0 : smoothstep(uCosOuter, max(uCosInner, uCosOuter + 0.0001), cosAngle);
  fragColor = vec4(uColor * radial * angular, 1.0);
}
