#pragma once

#include "engine/scene/component.h"
#include "rhythm/core/module.h"

namespace RhythmTile::Core {

/// What every module base stores: the shutdown source and the initialised flag.
template <class Phase>
class ModuleState : public Phase {
public:
    Engine::CancellationToken ShutdownCancellationToken() const override {
        return _shutdownCts ? _shutdownCts->Token() : Engine::CancellationToken();
    }
    std::optional<Engine::CancellationSource>& ShutdownCts() override { return _shutdownCts; }
    bool IsInited() const override { return _isInited; }
    void SetInited(bool inited) override { _isInited = inited; }

private:
    std::optional<Engine::CancellationSource> _shutdownCts;
    bool _isInited = false;
};

/// A before-phase module that is a scene component.
class ModuleBeforeRhythmInitMono : public Engine::Component, public ModuleState<IModuleBeforeRhythmInit> {};

/// A before-phase module that is a shared object outliving the scene: what it holds for one run is reset in
/// Init or Shutdown.
class ModuleBeforeRhythmInitScriptableObject : public ModuleState<IModuleBeforeRhythmInit> {};

/// An after-phase module that is a scene component; it shuts itself down when destroyed.
class ModuleAfterRhythmInitMono : public Engine::Component, public ModuleState<IModuleAfterRhythmInit> {
protected:
    void OnDestroy() override { Shutdown(); }
};

class ModuleAfterRhythmInitScriptableObject : public ModuleState<IModuleAfterRhythmInit> {};

}  // namespace RhythmTile::Core
