/*
 * Brings a scene's modules up in a fixed order and takes them down again. Awake provides the root,
 * then Start launches InstallModules, which registers the modules by name, initialises the
 * before-list, the rhythm core and the after-list, and raises the success event. Each module that
 * ticks joins the tick event as soon as its own Init is done, so it may tick while later ones are
 * still initialising. Modules can disappear during an await, so references are resolved again
 * before use.
 */
#include "rhythm/core/rhythm_installer.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <map>
#include <stdexcept>
#include <string>

namespace RhythmTile::Core {

namespace {

template <class List, class F>
void ForEachListed(const List& list, F&& f) {
    // Iterates the live list, so f must not add to it; references whose module is gone are
    // skipped.
    for (const auto& reference : list)
        if (auto* module = reference.Value()) f(*module, reference);
}

}  // namespace

void RhythmInstaller::Awake() {
    if (!_root) {
        Engine::GameObject& root = GetGameObject().CreateChild("Root");
        root.GetTransform().SetLocalPosition({0, 0, 0});
        _root = &root;
    }
}

void RhythmInstaller::Start() {
    if (_installOnStartup) InstallModules().Forget();
}

void RhythmInstaller::Update() {
    if (!OnTickUpdate.IsEmpty()) OnTickUpdate.Invoke(Engine::Time::DeltaTime());
}

// Works in two passes: all names are collected before any request is answered, so a before-module
// can ask for an after-module. A name that is not found is logged and skipped, while a duplicate
// name throws before any module has been handed another.
void RhythmInstaller::Register() {
    // Insertion order matters: the walk below follows the before-list, then the after-list.
    std::map<std::string, ModuleReference, std::less<>> byName;
    std::vector<ModuleReference> ordered;
    auto add = [&](IModule& module, const auto& reference) {
        const std::string& name = module.ModuleName();
        if (byName.contains(name)) throw std::runtime_error("Module name registered twice: " + name);
        ModuleReference weak = reference.template As<IModule>();
        byName.emplace(name, weak);
        ordered.push_back(weak);
    };
    ForEachListed(moduleBeforeRhythmInits, add);
    ForEachListed(moduleAfterRhythmInits, add);

    for (const ModuleReference& reference : ordered) {
        IModule* module = reference.Value();
        if (!module) continue;
        if (const auto* wanted = module->ModuleRegisterList()) {
            for (const std::string& name : *wanted) {
                auto it = byName.find(name);
                if (it == byName.end()) {
                    Engine::Log::Error("Module " + module->ModuleName() + " is registered with unknown module " + name);
                    continue;
                }
                module->ModuleRegister(name, it->second);
            }
        }
        // The root is bound here, ahead of every Init in InstallModules, so a module can already
        // use it there.
        if (auto* rootable = dynamic_cast<IGetRootable*>(module); rootable && _root) rootable->BindRoot(*_root.Get());
        if (auto callback = reference.As<IInstallerCompletedCallback>())
            OnRhythmInstallSuccess.Add([callback](RhythmInstaller& installer) {
                if (auto* value = callback.Value()) value->OnInstallSuccess(installer);
            });
    }
}

// Takes the reference by value because the coroutine can outlive the caller's argument.
Engine::Task<> RhythmInstaller::InitModule(ModuleReference reference, bool setInited) {
    IModule* module = reference.Value();
    if (!module) co_return;
    // Copied so that the error below can still name the module if it was destroyed during its
    // Init.
    const std::string name = module->ModuleName();
    // The source must exist before Init runs: it gives Init a token to watch and ShutdownAll
    // something to cancel.
    module->ShutdownCts() = Engine::CancellationSource();
    try {
        co_await module->Init(*_rhythmCore);
    } catch (const Engine::OperationCanceled&) {
        // Cancellation still ends the installation, but it is not logged as a module failure.
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error("Module " + name + " failed to initialise: " + error.what());
        throw;
    }
    // The pointer from before the await may dangle by now, so it is fetched again.
    module = reference.Value();
    if (!module) co_return;
    if (auto tickable = reference.As<ITickable>()) {
        // Removed, then added: a module initialised twice still ticks once per frame.
        if (auto it = _tickConnections.find(module); it != _tickConnections.end()) OnTickUpdate.Remove(it->second);
        _tickConnections[module] = OnTickUpdate.Add([tickable](float deltaTime) {
            if (auto* value = tickable.Value()) value->Tick(deltaTime);
        });
    }
    if (setInited) module->SetInited(true);
}

Engine::Task<> RhythmInstaller::InstallModules() {
    if (!_rhythmCore) throw std::runtime_error("RhythmInstaller has no rhythm core");
    Register();

    // The list is taken as it stands now; each module must finish before the next starts.
    std::vector<BeforeReference> before = moduleBeforeRhythmInits;
    for (const auto& reference : before) {
        if (reference) co_await InitModule(reference.template As<IModule>(), true);
    }
    Engine::Log::Info("All BeforeRhythm Modules Initialized");

    // Runs between the phases: before-modules can still change the notes and the track, and
    // after-modules find lanes and note cursors computed.
    _rhythmCore->Init();

    // Copied only now, so a module appended during the before-phase is still initialised, although
    // it missed Register. Iterating a copy also keeps the loop valid if the list grows during an
    // await.
    std::vector<AfterReference> after = moduleAfterRhythmInits;
    for (const auto& reference : after) {
        if (reference) co_await InitModule(reference.template As<IModule>(), true);
    }
    Engine::Log::Info("All AfterRhythm Modules Initialized");

    OnRhythmInstallSuccess.Invoke(*this);
}

// Searches the lists rather than the registered names, so it also finds modules added after
// Register.
IModule* RhythmInstaller::GetModule(std::string_view moduleName) const {
    for (const auto& reference : moduleBeforeRhythmInits)
        if (auto* module = reference.Value(); module && module->ModuleName() == moduleName) return module;
    for (const auto& reference : moduleAfterRhythmInits)
        if (auto* module = reference.Value(); module && module->ModuleName() == moduleName) return module;
    return nullptr;
}

void RhythmInstaller::AddBeforeRhythmModule(const BeforeReference& module) {
    if (module) moduleBeforeRhythmInits.push_back(module);
}

void RhythmInstaller::AddAfterRhythmModule(const AfterReference& module) {
    if (module) moduleAfterRhythmInits.push_back(module);
}

// The module is listed before its Init starts, so ShutdownAll reaches it even while that Init is
// pending.
void RhythmInstaller::AddAdditionalModule(const AfterReference& module) {
    if (!module) return;
    moduleAfterRhythmInits.push_back(module);
    InitAdditional(module.WeakCopy()).Forget();
}

Engine::Task<> RhythmInstaller::InitAdditional(AfterReference module) {
    // Passing false leaves the initialised flag untouched; ticking is still connected.
    co_await InitModule(module.As<IModule>(), false);
}

void RhythmInstaller::OnDestroy() { ShutdownAll(); }

void RhythmInstaller::ShutdownAll() {
    // Makes any further call do nothing.
    if (_shutDown) return;
    _shutDown = true;
    Engine::Log::Info("GameInstaller Shutdown");
    auto shut = [](IModule& module, const auto&) {
        // Cancelled before Shutdown, so work waiting on the token is told to stop before the
        // module tears down. The source is empty if InitModule never reached the module, yet
        // Shutdown is called all the same. ModuleAfterRhythmInitMono also calls Shutdown from its
        // own OnDestroy, so a module's Shutdown must cope with running twice or without an Init.
        if (auto& cts = module.ShutdownCts()) cts->Cancel();
        module.Shutdown();
    };
    ForEachListed(moduleBeforeRhythmInits, shut);
    ForEachListed(moduleAfterRhythmInits, shut);
}

}  // namespace RhythmTile::Core
