#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/board/board_game_logic.h"
#include "rhythm/core/interface_reference.h"

namespace Cadenzo {

/// A scene component that applies the alignment module's factors once, when the module is ready.
class ObjectByResolution : public Engine::Component {
public:
    void SetResolution(RhythmTile::Core::InterfaceReference<IResolutionScale> module, ScaleType type) {
        _resolutionModule = std::move(module);
        _scaleType = type;
    }
    IResolutionScale* ResolutionModule() const { return _resolutionModule.Value(); }
    ScaleType GetScaleType() const { return _scaleType; }
    /// The factor of this component's scale type.
    float Factor() const {
        const IResolutionScale* module = ResolutionModule();
        return module ? module->GetScaleFactor(_scaleType) : 1.f;
    }
    /// Whether Execute has run.
    bool Executed() const { return _executed; }

protected:
    void Start() override { WaitAndExecute().Forget(); }
    virtual void Execute() = 0;

private:
    Engine::Task<> WaitAndExecute();

    RhythmTile::Core::InterfaceReference<IResolutionScale> _resolutionModule;
    ScaleType _scaleType = ScaleType::Uniform;
    bool _executed = false;
};

}  // namespace Cadenzo
