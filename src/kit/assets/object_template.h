#pragma once

#include "kit/assets/resource_asset.h"

#include <functional>
#include <map>
#include <string>

namespace Engine {
class GameObject;
}

namespace GameKit {

/// A template of a scene object: builds the object tree under a parent and answers its root.
struct ObjectTemplate {
    std::function<Engine::GameObject&(Engine::GameObject& parent)> build;
};

/// The object templates of the build, by resource path. The app registers them at start-up.
class ObjectTemplates final {
public:
    /// Adds or replaces the template at `path`.
    static void Register(std::string path, std::function<Engine::GameObject&(Engine::GameObject&)> build);
    static void Unregister(const std::string& path);
    /// The template at `path`, or nothing.
    static std::optional<ObjectTemplate> Find(std::string_view path);

private:
    static std::map<std::string, ObjectTemplate, std::less<>>& Table();
};

template <>
struct ResourceKind<ObjectTemplate> {
    static constexpr std::string_view Name = "GameObject";
    static std::optional<ObjectTemplate> Load(std::string_view path) { return ObjectTemplates::Find(path); }
};

using ResourceGameObject = ResourceAssetT<ObjectTemplate>;

}  // namespace GameKit
