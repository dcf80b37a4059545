/*
 * Describes how a surface is drawn: a shared shader, blend, cull and depth settings, and a map of
 * named values for the shader's uniforms. Nothing here touches the GL; the setters only record
 * state, which a renderer reads back through the getters and Properties.
 */
#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

enum class BlendMode { Alpha, Additive, Premultiplied, Opaque };
enum class CullMode { None, Back, Front };

/// A shader with its named properties and the fixed-function state it draws with.
class Material final {
public:
    using Property = std::variant<float, glm::vec4, Color, std::shared_ptr<Texture>>;

    explicit Material(std::shared_ptr<Shader> shader, BlendMode blend = BlendMode::Alpha)
        : _shader(std::move(shader)), _blend(blend) {}

    /// Alpha-blended sprite material, no culling (what a null material means).
    static const Material& Default();
    /// Additive glow material for particles, trails and hit effects.
    static const Material& Additive();

    // Dereferences the pointer without a check, so a material has to be constructed with a
    // non-null shader.
    const Shader& GetShader() const { return *_shader; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }
    CullMode Cull() const { return _cull; }
    void SetCull(CullMode cull) { _cull = cull; }
    bool DepthTest() const { return _depthTest; }
    void SetDepthTest(bool on) { _depthTest = on; }

    // Setting a name again replaces its value, even with one of another type: a float followed by
    // a colour under the same name leaves just the colour.
    void SetFloat(const std::string& name, float v) { _properties[name] = v; }
    void SetVector(const std::string& name, const glm::vec4& v) { _properties[name] = v; }
    void SetColor(const std::string& name, const Color& c) { _properties[name] = c; }
    // The material shares ownership, so the texture lives at least as long as this entry holds it.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { _properties[name] = std::move(t); }
    // Answers nullptr for a name never set. Otherwise the pointer leads into the map, so a later
    // set of the same name shows through it, and the caller must check which type is held.
    const Property* Find(const std::string& name) const {
        auto it = _properties.find(name);
        return it == _properties.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Property>& Properties() const { return _properties; }

private:
    std::shared_ptr<Shader> _shader;
    BlendMode _blend;
    CullMode _cull = CullMode::None;
    bool _depthTest = false;
    std::map<std::string, Property> _properties;
};

}  // namespace Engine
