#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// A component that tells layout groups and size fitters how large it would like to be.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Canvas units; a negative component means no preference.
    virtual glm::vec2 PreferredSize() const = 0;
};

}  // namespace Engine
