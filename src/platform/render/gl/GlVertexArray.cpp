/*
 * Sets up the vertex array and its two empty buffers, leaving the caller to fill them.
 */
#include "platform/render/gl/GlVertexArray.h"

namespace shamble {

void CreateStreamArrays(GLsizei stride, std::initializer_list<VertexAttribute> attributes, GLuint& vao,
                        GLuint& vertexBuffer, GLuint& indexBuffer) {
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // Must precede the loop: glVertexAttribPointer records whichever buffer is bound to
  // GL_ARRAY_BUFFER when it is called.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  GLuint location = 0;
  for (const VertexAttribute& a : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, a.size, a.type, a.normalized, stride, ByteOffset(a.offset));
    ++location;
  }
}

}  // namespace shamble
