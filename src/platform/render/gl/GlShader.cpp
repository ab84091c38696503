/*
 * Compiles GLSL sources into shader objects and links them into programs, so that one set of
 * sources serves both desktop GL and OpenGL ES. BuildTexturedProgram calls BuildProgram, which
 * calls Compile for each stage; a 0 travels back the same way, with `error` set and the GL objects
 * made so far deleted. A GL context must be current during these calls.
 */
#include "platform/render/gl/GlShader.h"

#include <vector>

namespace shamble {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length GL reports counts the terminating null and is 0 for an empty log; one zero byte is
  // kept then, so the result is still a valid empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(GLenum kind, GlslDialect dialect, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  // GL joins the two strings, and #version has to come first, so `source` must not bring its own.
  const char* parts[] = {ShaderPreamble(dialect), source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error =
        std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

const char* ShaderPreamble(GlslDialect dialect) {
  return dialect == GlslDialect::Core330
             ? "#version 330 core\n"
             : "#version 300 es\nprecision mediump float;\nprecision mediump sampler2D;\n";
}

GLuint BuildProgram(GlslDialect dialect, const char* vertex, const char* fragment, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, dialect, vertex, error);
  if (!vs) return 0;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, dialect, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are still attached, so these calls just flag them; GL frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = "shader program: " + InfoLog(program, true);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

GLuint BuildTexturedProgram(GlslDialect dialect, const char* vertex, const char* fragment,
                            std::string& error) {
  const GLuint program = BuildProgram(dialect, vertex, fragment, error);
  if (!program) return 0;
  glUseProgram(program);
  // glUniform1i writes to the program in use, hence the glUseProgram before it.
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  return program;
}

}  // namespace shamble
