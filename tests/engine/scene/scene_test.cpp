/*
 * Drives a Runtime frame by frame and checks when component hooks run, how objects, tasks and
 * scenes end, and how a long frame is divided. Probe components append their hook calls to one
 * shared trace, which the tests clear just before the part they look at and then compare or
 * search. Scene loads, unloads and Destroy are requests that take effect while later frames run,
 * so a test must call RunFrame before it checks their result.
 */
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Lives longer than any fixture, so a hook that runs while the runtime is torn down still has a
// trace to write to. SetUp empties it for the next test.
std::vector<std::string> g_trace;

// Records each hook as "name.Hook". A lower order starts and updates earlier, and throwInUpdate
// makes Update fail after it has been recorded.
class Probe : public Component {
public:
    explicit Probe(std::string name, int order = 0) : _name(std::move(name)), _order(order) {}
    int ExecutionOrder() const override { return _order; }
    // Never returns by itself, so it stops only when it is no longer resumed. The count rises
    // after the wait: starting the task adds nothing, and each resumption adds one. The caller's
    // counter is held by reference and must outlive the task.
    Task<> Ticker(int& ticks) {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    bool throwInUpdate = false;

protected:
    void Awake() override { g_trace.push_back(_name + ".Awake"); }
    void OnEnable() override { g_trace.push_back(_name + ".OnEnable"); }
    void Start() override { g_trace.push_back(_name + ".Start"); }
    void Update() override {
        g_trace.push_back(_name + ".Update");
        if (throwInUpdate) throw std::runtime_error("bad update");
    }
    void OnDisable() override { g_trace.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_trace.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
    int _order;
};

// Starts each test with an empty active scene called "Main". The runtime owns the scene; `scene`
// is only a borrowed pointer and stops being valid once another load replaces that scene.
struct SceneFixture : ::testing::Test {
    Runtime runtime;
    Scene* scene = nullptr;
    void SetUp() override {
        g_trace.clear();
        runtime.Scenes().Register("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // The load is asynchronous, so frames have to run before there is an active scene.
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        scene = runtime.Scenes().ActiveScene();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise use
        // a null scene.
        ASSERT_NE(scene, nullptr);
    }
};

TEST_F(SceneFixture, HooksRunInOrderAndWaitForActivation) {
    GameObject& root = scene->CreateObject("root");
    root.SetActive(false);
    GameObject& child = root.CreateChild("child");
    // The child gets the lower order, so hierarchy order and execution order disagree and the
    // trace shows which one applies. The names tell the place in the hierarchy: "late" is the
    // child but updates first.
    child.AddComponent<Probe>("late", -5);
    root.AddComponent<Probe>("early", 5);
    EXPECT_TRUE(g_trace.empty());  // nothing wakes under an inactive parent
    root.SetActive(true);
    // Activation walks the hierarchy; starts and updates follow the execution order.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
    g_trace.clear();
    runtime.RunFrame(1.0 / 60);
    // All starts come before the first update, so an Update may rely on what another component's
    // Start has set up.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"late.Start", "early.Start", "late.Update", "early.Update"}));
    g_trace.clear();
    root.SetActive(false);
    // The reverse of the order in which they were enabled, and no OnDestroy, since deactivation
    // keeps the components.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"late.OnDisable", "early.OnDisable"}));
}

TEST_F(SceneFixture, DestructionIsDeferredAndIdempotent) {
    GameObject& o = scene->CreateObject("o");
    o.AddComponent<Probe>("p");
    // The handle turns false when the object is gone, whereas the reference `o` must not be used
    // after the frame below.
    Handle<GameObject> handle(o);
    g_trace.clear();
    Destroy(&o);
    // The second request adds nothing: the trace holds one OnDisable and one OnDestroy.
    Destroy(&o);
    EXPECT_TRUE(handle);  // still there until the end of the step
    runtime.RunFrame(1.0 / 60);
    EXPECT_FALSE(handle);
    // It still takes part in the step in which it was destroyed.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneFixture, TasksEndWithTheirComponentButNotWithDeactivation) {
    GameObject& o = scene->CreateObject("o");
    auto& probe = o.AddComponent<Probe>("p");
    int ticks = 0;
    // Forget lets the task run with nobody awaiting it. The count goes to 1 in the first frame, 2
    // while the object is inactive, 3 in the frame that destroys the component, and then stays.
    probe.Ticker(ticks).Forget();
    runtime.RunFrame(1.0 / 60);
    o.SetActive(false);
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(ticks, 2);
    // Destroys the component alone; the object remains, so it is the component that the task is
    // bound to.
    Destroy(&probe);
    runtime.RunFrame(1.0 / 60);
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(ticks, 3);  // the step that destroyed it still resumed it; none after
}

TEST_F(SceneFixture, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject& o = scene->CreateObject("o");
    o.AddComponent<Probe>("bad").throwInUpdate = true;
    // Added after "bad", so its update shows that the exception did not cut the rest of the step
    // short.
    o.AddComponent<Probe>("good");
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    g_trace.clear();
    runtime.RunFrame(1.0 / 60);
    Log::SetSink(std::move(previous));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "good.Update"), g_trace.end());
}

TEST_F(SceneFixture, ASlowFrameIsCutIntoEqualSteps) {
    GameObject& o = scene->CreateObject("o");
    o.AddComponent<Probe>("p");
    runtime.RunFrame(1.0 / 60);
    g_trace.clear();
    const auto before = Time::FrameCount();
    // RunFrame returns the number of steps: 0.1 s becomes 6 steps of about 0.0167 s, and each
    // counts as a frame with its own Update and delta time.
    EXPECT_EQ(runtime.RunFrame(0.1), 6);
    EXPECT_EQ(Time::FrameCount() - before, 6);
    EXPECT_NEAR(Time::DeltaTime(), 0.1f / 6, 1e-6);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "p.Update"), 6);
}

TEST_F(SceneFixture, LoadingTearsTheOldSceneDownFirstAndKeepsPersistentObjects) {
    GameObject& keep = scene->CreateObject("keep");
    keep.AddComponent<Probe>("kept");
    runtime.Scenes().DontDestroyOnLoad(keep);
    scene->CreateObject("old").AddComponent<Probe>("old");
    // The builder runs when the scene is activated, not when it is registered, so its mark in the
    // trace dates the start of the new scene.
    runtime.Scenes().Register("Next", [](Scene& s) {
        g_trace.push_back("build Next");
        s.CreateObject("new").AddComponent<Probe>("new");
    });
    std::vector<std::string> changes;
    runtime.Scenes().ActiveSceneChanged.Add([&](Scene* from, Scene* to) { changes.push_back(to->Name()); });
    g_trace.clear();
    auto load = runtime.Scenes().LoadSceneAsync("Next");
    load->SetAllowSceneActivation(false);
    // While activation is held back, progress stops at 0.9 however many frames pass, and the old
    // scene stays.
    for (int i = 0; i < 5; ++i) runtime.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    load->SetAllowSceneActivation(true);
    runtime.RunFrame(1.0 / 60);
    ASSERT_TRUE(load->IsDone());
    auto firstNew = std::find(g_trace.begin(), g_trace.end(), "build Next");
    auto oldGone = std::find(g_trace.begin(), g_trace.end(), "old.OnDestroy");
    // Compares positions in the trace. Had "old" never been destroyed, its iterator would be end()
    // and the check would fail as well.
    EXPECT_LT(oldGone, firstNew);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "kept.OnDestroy"), 0);
    EXPECT_EQ(changes, (std::vector<std::string>{"Next"}));
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "Next");
}

TEST_F(SceneFixture, ASceneOnTopRunsBesideTheActiveOneAndAReloadBuildsAfresh) {
    scene->CreateObject("song").AddComponent<Probe>("song");
    runtime.Scenes().Register("Calibration", [](Scene& s) { s.CreateObject("cal").AddComponent<Probe>("cal"); });
    // Additive keeps the current scene loaded; the default mode used elsewhere replaces it.
    runtime.Scenes().LoadSceneAsync("Calibration", LoadSceneMode::Additive);
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60);
    ASSERT_NE(runtime.Scenes().GetScene("Calibration"), nullptr);
    EXPECT_EQ(runtime.Scenes().ActiveScene(), scene) << "a scene on top does not take the active place";
    g_trace.clear();
    runtime.RunFrame(1.0 / 60);
    // The earlier frames have taken care of Awake and Start, so one frame leaves exactly one
    // update from each scene.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"song.Update", "cal.Update"}));

    g_trace.clear();
    runtime.Scenes().UnloadScene("Calibration");
    // The unload is carried out during this frame; the scene cannot be found afterwards.
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(runtime.Scenes().GetScene("Calibration"), nullptr);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "cal.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "song.OnDestroy"), 0);

    // Loading the active scene again tears it down and builds it from its function.
    runtime.Scenes().Register("Main", [](Scene& s) { s.CreateObject("fresh").AddComponent<Probe>("fresh"); });
    std::vector<std::string> changes;
    runtime.Scenes().ActiveSceneChanged.Add([&](Scene* from, Scene* to) {
        // The scene left behind is torn down but can still be read while the change is announced.
        changes.push_back(from->Name() + " -> " + to->Name());
        // Both scenes are named "Main", so only the addresses tell the old one from the new.
        EXPECT_NE(from, to);
    });
    g_trace.clear();
    runtime.Scenes().LoadSceneAsync("Main");
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60);
    auto built = std::find(g_trace.begin(), g_trace.end(), "fresh.Awake");
    auto gone = std::find(g_trace.begin(), g_trace.end(), "song.OnDestroy");
    // Must come before the comparison: if "fresh" had never woken, `built` would be end() and any
    // recorded teardown would count as earlier.
    ASSERT_NE(built, g_trace.end());
    EXPECT_LT(gone, built);
    // Asks the runtime again, because `scene` still points to the scene that was replaced.
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "Main");
    EXPECT_EQ(changes, (std::vector<std::string>{"Main -> Main"})) << "a reload is a change of the active scene";
}

}  // namespace
}  // namespace Engine
