#pragma once
// The web build's libepoxy: WebGL 2 is OpenGL ES 3.0, whose functions emscripten links
// directly, so the renderer's `#include <epoxy/gl.h>` gets the ES 3 header and the one epoxy
// call it makes, which picks the shaders' dialect.
#include <GLES3/gl3.h>

static inline bool epoxy_is_desktop_gl(void) { return false; }
