/*
 * Builds a GL program from two embedded shader sources and hands out its attribute and uniform
 * locations. create() compiles, links and looks up the locations, so an object exists only once
 * linking has succeeded. use() then makes the program current and fills in its uniforms. The GL
 * calls act on whichever context is current at the time.
 */
#include "engine/render/gles2/Gles2Program.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>
#include <string>

namespace engine {
namespace {

// Window pixels (origin top-left, y down) to clip space. The half-pixel grid matches the SDL
// back ends: a vertex at x = 10 is the left edge of column 10.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_viewSize;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec2 ndc = a_position / u_viewSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Untextured geometry needs no second shader: a white texel is 1.0 in each channel, so the product
// is the vertex colour alone.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the terminating zero in the length, so 1 means an empty log just as 0 does.
    if (length <= 1) return "(no log)";
    std::string text(static_cast<size_t>(length), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    // The buffer had room for GL's terminator; cut there so that no zero bytes end up inside the
    // string.
    text.resize(text.find('\0'));
    return text;
}

// Returns 0 on failure and then leaves no shader object behind; a non-zero result is the caller's
// to delete.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    if (shader == 0) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log(LogLevel::Warning, "render", "Gles2Program: the %s shader does not compile: %s",
            kind == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<Gles2Program> Gles2Program::create() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    // Each step runs only if the one before gave a non-zero name, so a failure falls through to
    // the shared cleanup and the !program check below.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    GLuint program = fragment ? glCreateProgram() : 0;
    if (program) {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
    }
    // The program keeps what it needs; the shader objects can go now.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) {
        log(LogLevel::Warning, "render",
            "Gles2Program: cannot create the shader program (is an ES 2 context current?)");
        return nullptr;
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log(LogLevel::Warning, "render", "Gles2Program: the shaders do not link: %s",
            infoLog(program, true).c_str());
        glDeleteProgram(program);
        return nullptr;
    }
    std::unique_ptr<Gles2Program> result(new Gles2Program());
    result->m_program = program;
    // Locations are settled by linking, so they can be asked for only now.
    result->m_position = glGetAttribLocation(program, "a_position");
    result->m_color = glGetAttribLocation(program, "a_color");
    result->m_texCoord = glGetAttribLocation(program, "a_texCoord");
    result->m_viewSize = glGetUniformLocation(program, "u_viewSize");
    result->m_sampler = glGetUniformLocation(program, "u_texture");
    return result;
}

// After abandon() the name is 0 and no GL call is made.
Gles2Program::~Gles2Program() {
    if (m_program) glDeleteProgram(m_program);
}

// glUniform* writes to the program in use, so glUseProgram comes first. The size must be in the
// same units as the vertex positions: with a width of 800, x = 400 gives 400 / 800 * 2 - 1 = 0,
// the middle.
void Gles2Program::use(int outputWidth, int outputHeight) const {
    glUseProgram(m_program);
    glUniform2f(m_viewSize, static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    glUniform1i(m_sampler, 0);
}

} // namespace engine
