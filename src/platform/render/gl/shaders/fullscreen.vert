// One triangle that covers the viewport, made from the vertex index alone (no buffer), with
// texture coordinates running 0 to 1 across the viewport.
out vec2 vUv;

void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
