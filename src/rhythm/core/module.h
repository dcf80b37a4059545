#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/game_object.h"
#include "rhythm/core/interface_reference.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RhythmTile::Core {

class RhythmCore;
class RhythmInstaller;
class IModule;

using ModuleReference = InterfaceReference<IModule>;

/// The contract of every module of the rhythm installer.
class IModule {
public:
    virtual ~IModule() = default;

    /// The token of ShutdownCts; a default (never cancelled) token before the installer set a source.
    virtual Engine::CancellationToken ShutdownCancellationToken() const = 0;
    /// The installer writes a fresh source before Init and cancels it at shutdown.
    virtual std::optional<Engine::CancellationSource>& ShutdownCts() = 0;
    /// The names of the modules this one wants to be handed; nullptr wants none.
    virtual const std::vector<std::string>* ModuleRegisterList() const = 0;
    /// Unique name, the module's key in the installer.
    virtual const std::string& ModuleName() const = 0;
    virtual bool IsInited() const = 0;
    virtual void SetInited(bool inited) = 0;
    virtual Engine::Task<> Init(RhythmCore& rhythmCore) = 0;
    /// Releases what the module holds; tolerates a module whose Init never ran and being called twice.
    virtual void Shutdown() = 0;
    /// Hands over one of the modules named in ModuleRegisterList (a weak reference).
    virtual void ModuleRegister(std::string_view moduleName, const ModuleReference& module) = 0;
};

/// Marks a module initialised before the rhythm core.
class IModuleBeforeRhythmInit : public virtual IModule {};
/// Marks a module initialised after the rhythm core.
class IModuleAfterRhythmInit : public virtual IModule {};

class ITickable {
public:
    virtual ~ITickable() = default;
    /// Every frame step, with the scaled delta time in seconds.
    virtual void Tick(float deltaTime) = 0;
};

class IGetRootable {
public:
    virtual ~IGetRootable() = default;
    virtual void BindRoot(Engine::GameObject& root) = 0;
};

class IInstallerCompletedCallback {
public:
    virtual ~IInstallerCompletedCallback() = default;
    virtual void OnInstallSuccess(RhythmInstaller& installer) = 0;
};

}  // namespace RhythmTile::Core
