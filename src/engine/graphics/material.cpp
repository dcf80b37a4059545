/*
 * Compiles and binds the GL programs behind materials and provides the built-in sprite and glow
 * ones. A Shader only stores its sources when constructed; the first Use compiles and links them,
 * so Use needs a current GL context. The program is remembered together with its context and is
 * built again when Use finds a different one current. The built-in shaders and materials are
 * function-local statics, created on first request and shared from then on.
 */
#include "engine/graphics/material.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <optional>
#include <string>

namespace Engine {

namespace {
// Both built-in shaders share this vertex stage, so the vertex layout must supply position,
// texture coordinate and colour at locations 0, 1 and 2.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";
constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";
// Intensity scales the colour but not the alpha, so 2.0 doubles the brightness and leaves coverage
// as it was.
constexpr const char* kGlowFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float _Intensity;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    o_color = vec4(c.rgb * _Intensity, c.a);
}
)";

/// The driver's log when `object`'s compile or link `status` is not set, nothing when it is; `query` and `readLog`
/// are the status and log calls for shaders or for programs.
template <class Query, class ReadLog>
std::optional<std::string> Failure(unsigned object, GLenum status, Query query, ReadLog readLog) {
    GLint ok = 0;
    query(object, status, &ok);
    if (ok) return std::nullopt;
    char log[1024] = {};
    readLog(object, sizeof log, nullptr, log);
    return std::string(log);
}

// Returns 0 on failure, which is never a valid shader name, after logging the driver's message
// under the shader's name.
unsigned Compile(GLenum type, const std::string& source, const std::string& name) {
    const unsigned shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    if (const auto failure = Failure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)) {
        Log::Error("shader {} does not compile: {}", name, *failure);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertex(std::move(vertexSource)), _fragment(std::move(fragmentSource)) {}

Shader::~Shader() {
    // Program names belong to a context: elsewhere the same number could name an unrelated
    // program, so it is deleted only while its own context is current.
    if (_program && _context == SDL_GL_GetCurrentContext()) glDeleteProgram(_program);
}

bool Shader::Use() const {
    // A failure is remembered, so broken source is compiled and logged once instead of on every
    // draw.
    if (_failed) return false;
    // A program name means nothing in another context (a second window): compile there afresh.
    if (_program && _context != SDL_GL_GetCurrentContext()) _program = 0;
    if (!_program) {
        _context = SDL_GL_GetCurrentContext();
        // Both stages are compiled before either result is checked, so errors in both reach the
        // log in one go.
        const unsigned vs = Compile(GL_VERTEX_SHADER, _vertex, _name);
        const unsigned fs = Compile(GL_FRAGMENT_SHADER, _fragment, _name);
        if (!vs || !fs) {
            _failed = true;
            return false;
        }
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glLinkProgram(_program);
        // GL keeps an attached shader until its program lets go of it, so these calls only mark
        // the two for deletion along with the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        if (const auto failure = Failure(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
            Log::Error("shader {} does not link: {}", _name, *failure);
            glDeleteProgram(_program);
            _program = 0;
            _failed = true;
            return false;
        }
        // glUniform calls act on the program in use, so it has to be bound before its defaults are
        // set.
        glUseProgram(_program);
        glUniform1i(glGetUniformLocation(_program, "u_texture"), 0);
        // Uniforms start at 0 after linking, which would draw the glow black until a material set
        // a value. The location is -1 in shaders that have no such uniform.
        if (const int loc = glGetUniformLocation(_program, "_Intensity"); loc >= 0) glUniform1f(loc, 1.0f);
    }
    glUseProgram(_program);
    return true;
}

int Shader::UniformLocation(const std::string& name) const {
    // Before a successful Use there is no program to ask, and the answer is -1, the same as for an
    // unknown name.
    return _program ? glGetUniformLocation(_program, name.c_str()) : -1;
}

std::shared_ptr<Shader> Shader::Sprite() {
    static auto shader = std::make_shared<Shader>("Sprite", kVertex, kSpriteFragment);
    return shader;
}

std::shared_ptr<Shader> Shader::Glow() {
    static auto shader = std::make_shared<Shader>("Glow", kVertex, kGlowFragment);
    return shader;
}

const Material& Material::Default() {
    static const Material material(Shader::Sprite(), BlendMode::Alpha);
    return material;
}

const Material& Material::Additive() {
    // The lambda sets the property before the material becomes const, so what callers share is
    // complete from the start and cannot be changed through the reference.
    static const Material material = [] {
        Material m(Shader::Glow(), BlendMode::Additive);
        m.SetFloat("_Intensity", 1.0f);
        return m;
    }();
    return material;
}

}  // namespace Engine
