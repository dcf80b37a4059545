#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "rhythm/core/module.h"
#include "rhythm/core/rhythm_core.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace RhythmTile::Core {

/// Assembles a gameplay scene from modules: registers them by name, hands each the modules it asked for,
/// initialises them one after another (before-phase, the rhythm core, after-phase), ticks them every frame and
/// shuts every listed module down when it is destroyed. Runs before ordinary components.
class RhythmInstaller final : public Engine::Component {
public:
    using BeforeReference = InterfaceReference<IModuleBeforeRhythmInit>;
    using AfterReference = InterfaceReference<IModuleAfterRhythmInit>;

    RhythmInstaller() = default;
    RhythmInstaller(std::shared_ptr<RhythmCore> rhythmCore, bool installOnStartup)
        : _rhythmCore(std::move(rhythmCore)), _installOnStartup(installOnStartup) {}

    int ExecutionOrder() const override { return -100; }

    void SetRhythmCore(std::shared_ptr<RhythmCore> rhythmCore) { _rhythmCore = std::move(rhythmCore); }
    RhythmCore* GetRhythmCore() const { return _rhythmCore.get(); }
    /// The root handed to rootable modules; without one a child "Root" is made under the installer.
    void SetRoot(Engine::GameObject* root) { _root = root; }
    Engine::GameObject* Root() const { return _root.Get(); }
    void SetInstallOnStartup(bool install) { _installOnStartup = install; }

    std::vector<BeforeReference> moduleBeforeRhythmInits;
    std::vector<AfterReference> moduleAfterRhythmInits;

    /// Registration, the before-phase, the core, the after-phase and the install notice. Fails when a name is
    /// taken twice (before any Init) or when a module's Init fails (the later ones are not initialised).
    Engine::Task<> InstallModules();
    /// The first listed module of that name (before-list first), or nullptr.
    IModule* GetModule(std::string_view moduleName) const;
    void AddBeforeRhythmModule(const BeforeReference& module);
    void AddAfterRhythmModule(const AfterReference& module);
    /// Appends to the after-list and initialises at once, without registration, root or install notice.
    void AddAdditionalModule(const AfterReference& module);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<> InitModule(ModuleReference module, bool setInited);
    Engine::Task<> InitAdditional(AfterReference module);
    void Register();
    void ShutdownAll();

    std::shared_ptr<RhythmCore> _rhythmCore;
    Engine::Handle<Engine::GameObject> _root;
    bool _installOnStartup = true;
    bool _shutDown = false;
    Engine::Event<float> OnTickUpdate;
    std::map<const IModule*, Engine::Event<float>::Connection> _tickConnections;
    Engine::Event<RhythmInstaller&> OnRhythmInstallSuccess;
};

}  // namespace RhythmTile::Core
