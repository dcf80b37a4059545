#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"

namespace Braxel::CurveMesh {

class CurvyTile;

/// Keeps its object on a ribbon at a fraction of the ribbon's length, facing along it; it follows every refresh of
/// the ribbon.
class Follower final : public Engine::Component {
public:
    explicit Follower(CurvyTile& curvyTile) : _curvyTile(&curvyTile) {}

    /// Stores `progress` clamped to [0, 1] and moves there.
    void SetProgress(float progress);
    float GetProgress() const { return _progress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateOnCurve();

    Engine::Handle<CurvyTile> _curvyTile;
    float _progress = 0;
};

}  // namespace Braxel::CurveMesh
