/*
 * Builds the cross-fade material from a small shader pair that blends the sprite's texture into a
 * second one.
 */
#include "game/theme/theme_blend_material.h"

namespace Cadenzo {

namespace {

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

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D _SecondTex;
uniform float _BlendVal;
out vec4 o_color;
void main() {
    vec4 a = texture(u_texture, v_uv);
    vec4 b = texture(_SecondTex, v_uv);
    o_color = mix(a, b, clamp(_BlendVal, 0.0, 1.0)) * v_color;
}
)";

}  // namespace

std::unique_ptr<Engine::Material> MakeThemeBlendMaterial() {
    // Built once, at the first call; later materials share it.
    static const auto shader = std::make_shared<Engine::Shader>("ThemeBlend", kVertex, kFragment);
    auto material = std::make_unique<Engine::Material>(shader, Engine::BlendMode::Alpha);
    material->SetFloat("_BlendVal", 0);
    return material;
}

}  // namespace Cadenzo
