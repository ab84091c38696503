#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>

namespace shamble {

// One attribute of an interleaved vertex: its component count and type, and where it starts.
struct VertexAttribute {
  GLint size;
  GLenum type;
  GLboolean normalized;
  size_t offset;
};

// A byte offset where GL wants a pointer (attribute starts, index ranges).
inline const void* ByteOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Makes a vertex array with a vertex and an index buffer for streamed geometry, the attributes at
// locations 0, 1, ... in the given order; the array stays bound.
void CreateStreamArrays(GLsizei stride, std::initializer_list<VertexAttribute> attributes, GLuint& vao,
                        GLuint& vertexBuffer, GLuint& indexBuffer);
// Makes the bound index buffer hold two triangles for each of at least `quads` quads of four
// vertices, when the `indexQuads` it holds are fewer; it grows by doubling, so a growing scene
// uploads its indices a few times, not every frame.
void GrowQuadIndices(size_t quads, size_t& indexQuads);
// Deletes what CreateStreamArrays made (names left 0 are skipped) and sets the names to 0.
void DeleteStreamArrays(GLuint& vao, GLuint& vertexBuffer, GLuint& indexBuffer);

}  // namespace shamble
