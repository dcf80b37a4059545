#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"

#include <vector>

namespace Cadenzo {

/// A side trigger of the figure that keeps the tile colliders touching it.
class PlayerTriggerSide final : public Engine::Component {
public:
    bool HasContactWith(const Engine::Collider2D& collider) const;
    Engine::Bounds2D Bounds() const;
    std::size_t Count() const { return colliders.size(); }

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void LateUpdate() override;

private:
    Engine::Collider2D* _collider = nullptr;
    std::vector<Engine::Handle<Engine::Collider2D>> colliders;
};

}  // namespace Cadenzo
