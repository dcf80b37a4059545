#pragma once

#include "engine/core/event.h"
#include "game/board/object_by_resolution.h"

#include <glm/glm.hpp>

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Cadenzo {

/// Multiplies the local scale's x and y by the factor of its scale type.
class ScaleByResolution final : public ObjectByResolution {
public:
    bool scaleX = true, scaleY = true;

protected:
    void Execute() override;
};

/// Multiplies the local scale by the uniform factor, only on screens wider than the reference.
class ScaleIfResolutionAboveOne final : public ObjectByResolution {
public:
    bool scaleX = true, scaleY = true;

protected:
    void Execute() override;
};

/// Multiplies the world coordinates by the factor of its scale type.
class PositionByResolution final : public ObjectByResolution {
public:
    bool moveX = true, moveY = true, moveZ = false;

protected:
    void Execute() override;
};

/// Multiplies a sliced sprite's size by the factor of its scale type, and tells its listeners.
class SpriteSizeByResolution final : public ObjectByResolution {
public:
    bool scaleX = false, scaleY = false;
    Engine::Event<glm::vec2> OnSizeChanged;
    glm::vec2 GetOriginalSize() const { return _originalSize; }

protected:
    void Awake() override;
    void Execute() override;

private:
    glm::vec2 _originalSize{0};
};

/// Raises its object by the alignment module's bottom offset.
class DeathZonePosition final : public ObjectByResolution {
protected:
    void Execute() override;
};

/// Widens the distance between the two side pieces of the board frame by the duet frame ratio.
class FrameDistance final : public Engine::Component {
public:
    void SetFrames(Engine::Transform& left, Engine::Transform& right) {
        _leftFrame = &left;
        _rightFrame = &right;
    }
    void ApplyDistance();

protected:
    void Awake() override;
    void Start() override { ApplyDistance(); }

private:
    Engine::Transform* _leftFrame = nullptr;
    Engine::Transform* _rightFrame = nullptr;
    glm::vec3 _leftOriginalPosition{0}, _rightOriginalPosition{0};
};

/// Marks a place of the board in the scene.
class GPAnchor final : public Engine::Component {};

}  // namespace Cadenzo
