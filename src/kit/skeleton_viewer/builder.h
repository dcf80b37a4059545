#pragma once

#include "engine/core/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Toolkit::SpinePreviewer {

/// A look of a character: skins of its skeleton combined in list order, and the animation it plays on track 0.
struct Builder {
    std::string builderName;
    /// May be absent.
    std::optional<std::vector<std::string>> Skins;
    std::string animation;

    /// The shared look named "default", with an empty skin list and no animation.
    static Builder& Default();

    bool HasSkin(const std::string& name) const;
    /// Creates the list when absent; true when the name was added.
    bool AddSkin(const std::string& name);
    bool RemoveSkin(const std::string& name);
    Builder Clone(std::string newName) const { return Builder{std::move(newName), Skins, animation}; }

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::Fields(Field("builderName", &Builder::builderName), Field("Skins", &Builder::Skins),
                              Field("animation", &Builder::animation));
    }
};

}  // namespace Toolkit::SpinePreviewer
