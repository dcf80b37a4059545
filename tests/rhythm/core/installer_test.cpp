/*
 * Installs recording modules through the installer in a live scene and checks the order of calls,
 * the handling of failures and the shutdown. Each Probe writes its calls to one shared trace, so
 * the order across modules can be compared as a single list, while ticks and shutdowns are counted
 * per module. A fixture test fills the installer's lists while its object is inactive, activates
 * it, and either lets the start-up installation run or calls InstallModules and follows the
 * returned task. The last test exercises InterfaceReference alone.
 */
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/external/note_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RhythmTile::Core {
namespace {

// Shared by all probes and emptied in SetUp, since it outlives each test.
std::vector<std::string> g_trace;

// How a probe's Init ends: at once, when the test completes the gate, or by throwing.
enum class InitKind { Immediate, Wait, Fail };

/// A module that records every call the installer makes.
template <class Base>
class Probe : public Base, public ITickable, public IGetRootable, public IInstallerCompletedCallback {
public:
    // wantsNone makes the register list a null pointer instead of an empty list, so both forms of
    // asking for nothing can be tested.
    Probe(std::string name, std::vector<std::string> wants = {}, bool wantsNone = false)
        : _name(std::move(name)), _wants(std::move(wants)), _wantsNone(wantsNone) {}

    InitKind kind = InitKind::Immediate;
    // Completed by the test to release an Init of kind Wait; the other kinds never look at it.
    Engine::TaskSource<> gate;
    int ticks = 0, shutdowns = 0;
    bool tokenCancelledAtShutdown = false;

    const std::string& ModuleName() const override { return _name; }
    const std::vector<std::string>* ModuleRegisterList() const override { return _wantsNone ? nullptr : &_wants; }
    Engine::Task<> Init(RhythmCore& core) override {
        g_trace.push_back("init " + _name);
        // Thrown before any task is returned, so the failure reaches the caller as an exception
        // and not as a faulted task.
        if (kind == InitKind::Fail) throw std::runtime_error("no content");
        if (kind == InitKind::Wait) return gate.GetTask();
        return Engine::Task<>::Completed();
    }
    void Shutdown() override {
        ++shutdowns;
        // Read here and not after the test, to record whether cancellation had already been
        // requested when Shutdown was called. The this-> is required, as the name comes from a
        // base that depends on the template parameter.
        tokenCancelledAtShutdown = this->ShutdownCancellationToken().IsCancellationRequested();
    }
    void ModuleRegister(std::string_view name, const ModuleReference& module) override {
        // An empty reference would be marked in the trace and so fail the comparison.
        g_trace.push_back("register " + _name + "<-" + std::string(name) + (module ? "" : " (empty)"));
    }
    void Tick(float) override { ++ticks; }
    void BindRoot(Engine::GameObject& root) override { g_trace.push_back("root " + _name + " " + root.Name()); }
    void OnInstallSuccess(RhythmInstaller&) override { g_trace.push_back("done " + _name); }

private:
    std::string _name;
    std::vector<std::string> _wants;
    bool _wantsNone;
};

using BeforeAsset = Probe<ModuleBeforeRhythmInitScriptableObject>;
using AfterAsset = Probe<ModuleAfterRhythmInitScriptableObject>;
// The component form of an after module: its game object owns it, so tests hand it over through
// Of, whereas the assets are shared pointers passed through Strong.
class AfterComponent final : public Probe<ModuleAfterRhythmInitMono> {
public:
    using Probe::Probe;
};

struct InstallerFixture : ::testing::Test {
    Engine::Runtime runtime;
    Engine::Scene* scene = nullptr;
    std::shared_ptr<RhythmCore> core = std::make_shared<RhythmCore>(nullptr, nullptr);
    RhythmInstaller* installer = nullptr;
    std::vector<std::string> errors;
    Engine::Log::Sink previous;

    void SetUp() override {
        g_trace.clear();
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
        runtime.Scenes().Register("Game", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Game");
        Frame();
        Frame();
        scene = runtime.Scenes().ActiveScene();
    }
    void TearDown() override {
        // The runtime goes down first, while the sink still collects into a living fixture; the
        // previous sink comes back before the fixture is destroyed.
        runtime.Shutdown();
        Engine::Log::SetSink(std::move(previous));
    }
    /// An installer on an inactive object: the lists are filled before it wakes.
    RhythmInstaller& MakeInstaller(bool installOnStartup = true) {
        auto& object = scene->CreateObject("Installer");
        object.SetActive(false);
        installer = &object.AddComponent<RhythmInstaller>(core, installOnStartup);
        return *installer;
    }
    void Frame() { runtime.RunFrame(1.0 / 60); }
};

TEST_F(InstallerFixture, RegistersThenInitialisesPhaseByPhaseAndAnnounces) {
    // A returns a null register list, and B asks for a component from the later phase, a name
    // nobody has, and an earlier module, in that order.
    auto a = std::make_shared<BeforeAsset>("A", std::vector<std::string>{}, true);
    auto b = std::make_shared<BeforeAsset>("B", std::vector<std::string>{"D", "Missing", "A"});
    auto c = std::make_shared<AfterAsset>("C");
    auto& installer = MakeInstaller();
    // The empty references must be skipped without a call or an error.
    installer.moduleBeforeRhythmInits = {RhythmInstaller::BeforeReference(),
                                         RhythmInstaller::BeforeReference::Strong(a),
                                         RhythmInstaller::BeforeReference::Strong(b)};
    installer.moduleAfterRhythmInits = {RhythmInstaller::AfterReference::Strong(c), RhythmInstaller::AfterReference()};
    auto& d = installer.GetGameObject().CreateChild("D").AddComponent<AfterComponent>("D");
    installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(d));
    // The core reports into the trace the moment it computes its first window.
    auto notes = std::make_shared<ExternalModule::NoteDataCollection>();
    notes->SetNotes({std::make_shared<ExternalModule::NoteData>(1, 0.f, 0.f, 0)});
    core->SetNotes(notes);
    core->OnInOutConerRect.Add(
        std::function<void(RhythmNoteData&)>([](RhythmNoteData&) { g_trace.push_back("core"); }));
    installer.GetGameObject().SetActive(true);
    Frame();

    // Every registration and root comes before the first Init, so B can receive D although D is
    // initialised last. B's entries follow the order of its own list, with Missing skipped. The
    // core's step falls between the two phases, and the completion calls wait until all four
    // modules are ready.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"root A Root", "register B<-D", "register B<-A", "root B Root",
                                                 "root C Root", "root D Root", "init A", "init B", "core", "init C",
                                                 "init D", "done A", "done B", "done C", "done D"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Module B is registered with unknown module Missing");
    for (IModule* m : {static_cast<IModule*>(a.get()), static_cast<IModule*>(b.get()), static_cast<IModule*>(c.get()),
                       static_cast<IModule*>(&d)})
        EXPECT_TRUE(m->IsInited());
    EXPECT_EQ(installer.GetModule("D"), static_cast<IModule*>(&d));
    EXPECT_EQ(installer.GetModule("Nobody"), nullptr);
}

TEST_F(InstallerFixture, AWaitingInitHoldsBackTheRestWhileEarlierModulesTickFromTheNextStep) {
    auto a = std::make_shared<BeforeAsset>("A");
    auto b = std::make_shared<BeforeAsset>("B");
    auto c = std::make_shared<AfterAsset>("C");
    b->kind = InitKind::Wait;
    auto& installer = MakeInstaller(false);
    installer.moduleBeforeRhythmInits = {RhythmInstaller::BeforeReference::Strong(a),
                                         RhythmInstaller::BeforeReference::Strong(b)};
    installer.moduleAfterRhythmInits = {RhythmInstaller::AfterReference::Strong(c)};
    installer.GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(a->ticks, 0);  // not installed on start-up: nothing runs until asked
    EXPECT_TRUE(g_trace.empty());

    // A finishes and B's Init stays pending, so the call returns with the task open and C
    // untouched.
    Engine::Task<> install = installer.InstallModules();
    EXPECT_EQ(a->ticks, 0);
    Frame();
    Frame();
    EXPECT_EQ(a->ticks, 2);  // once per step, though subscribed with remove-then-add
    EXPECT_EQ(b->ticks, 0);
    EXPECT_FALSE(b->IsInited());
    EXPECT_FALSE(c->IsInited());
    EXPECT_FALSE(install.IsCompleted());

    b->gate.TrySetResult();  // between frames: B ticks from the next step, and C is initialised at once
    // No frame runs in between, so the installation resumes inside TrySetResult and finishes
    // there.
    EXPECT_TRUE(install.IsSucceeded());
    EXPECT_TRUE(c->IsInited());
    EXPECT_EQ(b->ticks, 0);
    Frame();
    EXPECT_EQ(a->ticks, 3);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(c->ticks, 1);
}

TEST_F(InstallerFixture, AFailingInitStopsThePhaseAndTheNotice) {
    auto a = std::make_shared<BeforeAsset>("A");
    auto b = std::make_shared<AfterAsset>("B");
    auto c = std::make_shared<AfterAsset>("C");
    b->kind = InitKind::Fail;
    auto& installer = MakeInstaller(false);
    installer.moduleBeforeRhythmInits = {RhythmInstaller::BeforeReference::Strong(a)};
    installer.moduleAfterRhythmInits = {RhythmInstaller::AfterReference::Strong(b),
                                        RhythmInstaller::AfterReference::Strong(c)};
    installer.GetGameObject().SetActive(true);
    Frame();
    // The exception is held in the task instead of escaping from this call; Result rethrows it.
    Engine::Task<> install = installer.InstallModules();
    ASSERT_TRUE(install.IsFaulted());
    EXPECT_THROW(install.Result(), std::runtime_error);
    EXPECT_FALSE(b->IsInited());
    EXPECT_FALSE(c->IsInited());
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "init C"), 0);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "done A"), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"Module B failed to initialise: no content"}));
    Frame();
    // A was ready before the failure and keeps ticking; the single tick comes from the frame after
    // InstallModules, as the earlier one ran before it.
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(b->ticks + c->ticks, 0);
}

TEST_F(InstallerFixture, ADuplicateNameInitialisesNothingYetShutdownReachesEveryModuleOnce) {
    // The clash spans both phases, so names must be unique over all modules, not per list.
    auto a = std::make_shared<BeforeAsset>("Same");
    auto b = std::make_shared<AfterAsset>("Same");
    auto& installer = MakeInstaller();
    installer.moduleBeforeRhythmInits = {RhythmInstaller::BeforeReference::Strong(a)};
    installer.moduleAfterRhythmInits = {RhythmInstaller::AfterReference::Strong(b)};
    auto& component = installer.GetGameObject().CreateChild("Own").AddComponent<AfterComponent>("Own");
    installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(component));
    installer.GetGameObject().SetActive(true);
    Frame();
    EXPECT_TRUE(std::none_of(g_trace.begin(), g_trace.end(), [](auto& t) { return t.starts_with("init"); }));
    Frame();
    EXPECT_EQ(a->ticks + b->ticks, 0);

    Engine::Destroy(&installer.GetGameObject());
    Frame();
    // The test still holds shared pointers to the assets, so their counters can be read after the
    // installer is gone.
    EXPECT_EQ(a->shutdowns, 1);
    EXPECT_EQ(b->shutdowns, 1);
    // The component module is shut down by the installer and again by its own destruction.
    // (Its counter dies with it; reaching here under the sanitizers is the check.)
}

TEST_F(InstallerFixture, DestroyingMidInstallationCancelsEveryTokenAndShutsEveryModuleDown) {
    auto a = std::make_shared<BeforeAsset>("A");
    auto b = std::make_shared<BeforeAsset>("B");
    auto c = std::make_shared<AfterAsset>("C");
    // B keeps the start-up installation suspended, so at destruction A is ready, B is half-way and
    // C has not been started.
    b->kind = InitKind::Wait;
    auto& installer = MakeInstaller();
    installer.moduleBeforeRhythmInits = {RhythmInstaller::BeforeReference::Strong(a),
                                         RhythmInstaller::BeforeReference::Strong(b)};
    installer.moduleAfterRhythmInits = {RhythmInstaller::AfterReference::Strong(c)};
    installer.GetGameObject().SetActive(true);
    Frame();
    Engine::Destroy(&installer.GetGameObject());
    Frame();
    EXPECT_TRUE(a->tokenCancelledAtShutdown);
    EXPECT_TRUE(b->tokenCancelledAtShutdown);
    EXPECT_EQ(c->shutdowns, 1);  // listed, never initialised
    EXPECT_FALSE(c->ShutdownCts().has_value());
    b->gate.TrySetResult();  // the installation's frame is gone: nothing resumes into it
    Frame();
    EXPECT_FALSE(c->IsInited());
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "init C"), 0);
}

TEST(InterfaceReference, RefusesAnObjectOfTheWrongKindAndEmptiesWhenItsObjectDies) {
    // It has the lifetime base but not IModule, so the mismatch is found when Of runs, not at
    // compile time.
    struct NotAModule final : Engine::Lifetime {};
    NotAModule stranger;
    // A try block instead of EXPECT_THROW, as the message is checked too.
    try {
        (void)InterfaceReference<IModule>::Of(stranger);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Assigned object must implement RhythmTile::Core::IModule");
    }
    auto asset = std::make_shared<AfterAsset>("X");
    auto weak = InterfaceReference<IModule>::Weak(asset);
    auto strong = InterfaceReference<IModule>::Strong(asset);
    // Drops the test's own share; strong is now the one owner left, so resetting it empties weak.
    asset.reset();
    EXPECT_TRUE(weak);  // the strong reference keeps the asset
    strong.Reset();
    EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace RhythmTile::Core
