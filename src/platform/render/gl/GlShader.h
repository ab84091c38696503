#pragma once

#include <epoxy/gl.h>

#include <string>

namespace shamble {

enum class GlslDialect { Core330, Es300 };

// The lines put in front of every shader: the version, and for ES the default precisions
// that the desktop dialect does not need.
const char* ShaderPreamble(GlslDialect dialect);

// A linked program, or 0 with `error` holding the compiler's log.
GLuint BuildProgram(GlslDialect dialect, const char* vertex, const char* fragment, std::string& error);

}  // namespace shamble
