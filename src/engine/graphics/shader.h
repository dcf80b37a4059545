#pragma once

#include <memory>
#include <string>

namespace Engine {

/// A GLSL ES 3.00 program. Vertex inputs: a_position (vec3), a_uv (vec2), a_color (vec4); uniforms u_viewProj
/// (mat4) and u_texture (sampler2D, unit 0). Compiled at the first draw; a compile error is logged once and the
/// draws that use it are skipped.
class Shader final {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    /// Compiles if needed and makes the program current; false when it does not compile.
    bool Use() const;
    int UniformLocation(const std::string& name) const;

    /// Texture times vertex colour.
    static std::shared_ptr<Shader> Sprite();
    /// Texture times vertex colour, brightened by the material property "_Intensity" (1 by default); use it with
    /// additive blending for glows.
    static std::shared_ptr<Shader> Glow();

private:
    std::string _name, _vertex, _fragment;
    mutable unsigned _program = 0;
    /// The drawing context the program belongs to: another window's context compiles its own.
    mutable void* _context = nullptr;
    mutable bool _failed = false;
};

}  // namespace Engine
