#pragma once

#include <epoxy/gl.h>

#include <string>

namespace shamble {

enum class GlslDialect { Core330, Es300 };

// The dialect the current context speaks: desktop GL 3.3 core, or OpenGL ES 3 / WebGL 2.
inline GlslDialect ContextDialect() {
  return epoxy_is_desktop_gl() ? GlslDialect::Core330 : GlslDialect::Es300;
}

// The lines put in front of every shader: the version, and for ES the default precisions
// that the desktop dialect does not need.
const char* ShaderPreamble(GlslDialect dialect);

// A linked program, or 0 with `error` holding the compiler's log.
GLuint BuildProgram(GlslDialect dialect, const char* vertex, const char* fragment, std::string& error);
// The same for a program that samples one texture, "uTexture", from unit 0; the program is left
// in use.
GLuint BuildTexturedProgram(GlslDialect dialect, const char* vertex, const char* fragment,
                            std::string& error);

}  // namespace shamble
