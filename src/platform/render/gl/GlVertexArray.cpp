/*
 * Sets up, grows and deletes the vertex array and buffers for geometry made of quads.
 * GrowQuadIndices writes to whichever index buffer is bound, so the caller binds its vertex array
 * first.
 */
#include "platform/render/gl/GlVertexArray.h"

#include <algorithm>
#include <vector>

namespace shamble {

void CreateStreamArrays(GLsizei stride, std::initializer_list<VertexAttribute> attributes, GLuint& vao,
                        GLuint& vertexBuffer, GLuint& indexBuffer) {
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // Both buffers are bound after the vertex array: it records the index buffer binding, and each
  // glVertexAttribPointer call below captures the vertex buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  GLuint location = 0;
  for (const VertexAttribute& a : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, a.size, a.type, a.normalized, stride, ByteOffset(a.offset));
    ++location;
  }
}

void GrowQuadIndices(size_t quads, size_t& indexQuads) {
  if (quads <= indexQuads) return;
  // With 100 quads held, asking for 101 makes room for 200, while asking for 500 makes exactly
  // 500.
  indexQuads = std::max(quads, indexQuads * 2);
  std::vector<GLuint> indices(indexQuads * 6);
  for (size_t q = 0; q < indexQuads; ++q) {
    const auto base = static_cast<GLuint>(q * 4);
    // Both triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4, 6,
    // 7.
    const GLuint corners[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(corners, corners + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
}

void DeleteStreamArrays(GLuint& vao, GLuint& vertexBuffer, GLuint& indexBuffer) {
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
  if (vao) glDeleteVertexArrays(1, &vao);
  vao = vertexBuffer = indexBuffer = 0;
}

}  // namespace shamble
