// A square around a point or cone light, as wide as its range, in world space.
uniform mat4 uViewProjection;
uniform vec2 uCenter;
uniform float uRange;

out vec2 vOffset;  // from the light, in world units

void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vOffset = corner * uRange;
  gl_Position = uViewProjection * vec4(uCenter + vOffset, 0.0, 1.0);
}
