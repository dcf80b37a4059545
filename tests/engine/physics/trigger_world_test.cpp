/*
 * Runs trigger contacts through a real Runtime and checks which callbacks arrive, how often and in
 * what order. Tests place boxes in a loaded scene, move their transforms and run frames; recorders
 * on the boxes then supply counters and a shared log. Contacts are found while a frame runs, so a
 * move needs a Step before its effect can be checked. Direct shape and point queries are tested
 * too, partly without a Step in between.
 */
#include "engine/physics/trigger_world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/trigger_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Entries read receiver, then + for enter or - for exit, then the other object. The log is global
// and outlives a fixture, so SetUp clears it.
std::vector<std::string> g_log;

// Records the contacts its object receives.
class Recorder final : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        ++enters;
        g_log.push_back(GetGameObject().Name() + "+" + other.GetGameObject().Name());
        // The hook runs after the count and the log entry, so a hook that deactivates the other
        // object still leaves this delivery on record.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        ++exits;
        g_log.push_back(GetGameObject().Name() + "-" + other.GetGameObject().Name());
    }
    int enters = 0, exits = 0;
    std::function<void(Collider2D&)> onEnter;
};

struct TriggerFixture : ::testing::Test {
    Runtime runtime;
    // Members are initialised in declaration order, so the runtime must stay above this line.
    TriggerSystem triggers{runtime.Scenes()};
    Scene* scene = nullptr;

    void SetUp() override {
        g_log.clear();
        // Layer names are static state and would otherwise carry over from one test to the next.
        Physics2D::ResetLayers();
        runtime.AddSystem(triggers);
        runtime.Scenes().Register("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // The load is asynchronous, so frames have to run before the active scene is read.
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        scene = runtime.Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
    }
    // The size is the full extent, centred on the position: {2, 1} at the origin covers x from -1
    // to 1 and y from -0.5 to 0.5.
    GameObject& Box(const std::string& name, glm::vec2 at, glm::vec2 size) {
        GameObject& o = scene->CreateObject(name);
        o.GetTransform().SetPosition({at, 0});
        o.AddComponent<BoxCollider2D>(size);
        o.AddComponent<Recorder>();
        return o;
    }
    static Recorder& Rec(GameObject& o) { return *o.GetComponent<Recorder>(); }
    void Step() { runtime.RunFrame(1.0 / 60); }
};

TEST_F(TriggerFixture, EnterOncePerOverlapOnEachSideAndExitWhenItEnds) {
    GameObject& a = Box("a", {0, 0}, {1, 1});
    GameObject& b = Box("b", {3, 0}, {1, 1});
    Step();
    EXPECT_TRUE(g_log.empty());
    // b now covers x from 0 to 1 and overlaps a, which ends at 0.5. The second step shows that a
    // lasting overlap is not entered again.
    b.GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    Step();
    b.GetTransform().SetPosition({0.6f, 0.1f, 0});  // still overlapping: nothing new
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a+b", "b+a"}));
    // The way out is swept as well, so the exit may come only in the second step.
    b.GetTransform().SetPosition({5, 0, 0});
    Step();
    Step();
    EXPECT_EQ(Rec(a).enters, 1);
    EXPECT_EQ(Rec(a).exits, 1);
    EXPECT_EQ(Rec(b).exits, 1);
}

TEST_F(TriggerFixture, DisablingDropsThePairWithoutExitAndReEnablingEntersAfresh) {
    GameObject& a = Box("a", {0, 0}, {1, 1});
    GameObject& b = Box("b", {0.2f, 0}, {1, 1});
    Step();
    ASSERT_EQ(Rec(a).enters, 1);
    auto& collider = *b.GetComponent<BoxCollider2D>();
    struct Case {
        std::function<void()> off, on;
    };
    const std::vector<Case> cases = {
        {[&] { collider.SetEnabled(false); }, [&] { collider.SetEnabled(true); }},
        {[&] { b.SetActive(false); }, [&] { b.SetActive(true); }},
    };
    // Counts the enter already seen. The increment in the first check below serves both checks, so
    // their order matters: 2 for the first case, 3 for the second.
    int expected = 1;
    for (const Case& c : cases) {
        c.off();
        Step();
        Step();
        EXPECT_EQ(Rec(a).exits, 0);
        EXPECT_FALSE(scene->Extension<TriggerWorld>().InContact(*a.GetComponent<Collider2D>(), collider));
        c.on();
        Step();
        EXPECT_EQ(Rec(a).enters, ++expected);
        EXPECT_EQ(Rec(b).enters, expected);
    }
    // Destruction ends the contact without an exit too. From here on b and collider must not be
    // used, so the checks read only a and the world.
    Destroy(&b);
    Step();
    Step();
    EXPECT_EQ(Rec(a).exits, 0);
    EXPECT_EQ(scene->Extension<TriggerWorld>().ColliderCount(), 1u);
}

TEST_F(TriggerFixture, DeliveryFollowsPriorityThenCreationAndIsReChecked) {
    GameObject& sensor = Box("sensor", {0, 0}, {4, 1});
    GameObject& figure = Box("figure", {0, 0}, {4, 1});
    GameObject& tile = Box("tile", {0, 5}, {1, 1});
    // Lower numbers hear first: figure at -10, then the tile at its default, then sensor at 10.
    sensor.GetComponent<Collider2D>()->SetDeliveryPriority(10);
    figure.GetComponent<Collider2D>()->SetDeliveryPriority(-10);
    Step();
    g_log.clear();
    tile.GetTransform().SetPosition({0, 0, 0});
    Step();
    // The tile hears of the figure before the sensor although the sensor was created first, so the
    // other side's priority counts as well.
    EXPECT_EQ(g_log, (std::vector<std::string>{"figure+tile", "tile+figure", "tile+sensor", "sensor+tile"}));

    // The figure takes the tile away in its own callback: the sensor never hears of it.
    tile.GetTransform().SetPosition({0, 5, 0});
    Step();
    Step();  // the first step still sweeps over the way out
    g_log.clear();
    // Deactivating the tile cancels the three deliveries still due, including the tile's own.
    Rec(figure).onEnter = [](Collider2D& other) { other.GetGameObject().SetActive(false); };
    tile.GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"figure+tile"}));
}

TEST_F(TriggerFixture, QueriesWorkInsideCallbacksWithLayerFilterAndLimit) {
    const int judge = Physics2D::DefineLayer("SideContactPlayer");
    ASSERT_EQ(Physics2D::NameToLayer("SideContactPlayer"), judge);
    GameObject& figure = Box("figure", {0, 0}, {2, 1});
    // Seven boxes on the layer against five result slots, so the limit is really reached.
    for (int i = 0; i < 7; ++i) Box("box" + std::to_string(i), {0, 0}, {2, 1}).SetLayer(judge);
    Box("other", {0, 0}, {2, 1});
    GameObject& tile = Box("tile", {0, 5}, {0.5f, 0.5f});
    Step();
    // Stays -1 if the callback never runs, which differs from a query that finds nothing.
    int found = -1;
    bool allOnLayer = true;
    // Set after the first step, in which the figure already met the other boxes, so it is the
    // tile's arrival that calls it.
    Rec(figure).onEnter = [&](Collider2D& other) {
        Collider2D* results[5] = {};
        found = Physics2D::OverlapCollider(other, ContactFilter2D::Layers(Physics2D::GetMask({"SideContactPlayer"})),
                                           results);
        for (int i = 0; i < found; ++i) allOnLayer &= results[i]->GetGameObject().Layer() == judge;
    };
    tile.GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(found, 5);
    EXPECT_TRUE(allOnLayer);

    Collider2D* hits[16] = {};
    // Nine are the figure, the seven boxes and "other". The small tile reaches only x = 0.25, and
    // y = 0.6 lies above the half height of 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint(*scene, {0.9f, 0.4f}, {}, hits), 9);
    EXPECT_EQ(Physics2D::OverlapPoint(*scene, {0.9f, 0.6f}, {}, hits), 0);
    EXPECT_EQ(
        Physics2D::OverlapBox(*scene, {0, 0}, {0.1f, 0.1f}, 45, ContactFilter2D::Layers(1u << judge, false), hits),
        0);  // every collider is a trigger
}

TEST_F(TriggerFixture, PolylineWithRadiusIsAChainOfCapsules) {
    GameObject& curve = scene->CreateObject("curve");
    auto& line = curve.AddComponent<PolylineCollider2D>(std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 2}}, 0.25f);
    // Points are local to the object, so the line now runs (1,1), (3,1), (3,3).
    curve.GetTransform().SetPosition({1, 1, 0});
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    // The corner case (0.8, 1.2) lies about 0.28 from the start point, beyond the radius of 0.25,
    // though a square cap would contain it.
    for (const Case& c : std::vector<Case>{{{2, 1.2f}, true},      // near the first segment
                                           {{2, 1.3f}, false},     // just beyond the radius
                                           {{0.8f, 1}, true},      // round cap at the start
                                           {{0.8f, 1.2f}, false},  // outside the cap's corner
                                           {{3.2f, 2.5f}, true},   // along the second segment
                                           {{2.5f, 2.5f}, false}})
        EXPECT_EQ(line.OverlapsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    curve.GetTransform().SetLocalScale({2, 2, 1});  // points and radius scale with the object
    // The second segment now stands at x = 1 + 2 * 2 = 5 with radius 0.5, so 0.45 beside it is
    // inside and 0.55 is outside.
    EXPECT_TRUE(line.OverlapsPoint({1 + 4 + 0.45f, 1 + 2}));
    EXPECT_FALSE(line.OverlapsPoint({1 + 4 + 0.55f, 1 + 2}));
}

TEST_F(TriggerFixture, RotatedAndScaledBoxUsesItsWorldTransform) {
    GameObject& parent = scene->CreateObject("parent");
    parent.GetTransform().SetLocalScale({2, 1, 1});
    GameObject& child = parent.CreateChild("child");
    auto& box = child.AddComponent<BoxCollider2D>(glm::vec2{1, 0.2f});
    EXPECT_NEAR(box.WorldBounds().Size().x, 2, 1e-4);
    EXPECT_TRUE(box.OverlapsPoint({0.95f, 0}));
    // The parent's scale applies after the child's turn: the long side lies along y with half
    // length 0.5, and the thickness along x becomes 0.2 * 2 = 0.4.
    child.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(box.OverlapsPoint({0, 0.45f}));
    EXPECT_FALSE(box.OverlapsPoint({0.5f, 0}));
}

// A figure-sized box against a thin tile falling at speed 15, drawn at 10 fps: every phase and lane offset
// must give exactly one enter.
TEST_F(TriggerFixture, FastTileAtTenFramesASecondIsNeverSkipped) {
    // One frame of 0.1 s moves the tile 1.5 units, more than both heights together (0.73), so
    // testing only frame ends could miss it. Half widths add up to 0.6, so a lateral offset of
    // 0.55 still touches.
    GameObject& figure = Box("figure", {0, 0}, {0.7f, 0.4f});
    constexpr float kSpeed = 15;
    int misses = 0, runs = 0;
    for (int phase = 0; phase < 40; ++phase)
        for (float lateral : {-0.55f, 0.0f, 0.3f, 0.55f}) {
            GameObject& tile = Box("tile", {lateral, 6 + phase * 0.037f}, {0.5f, 0.33f});
            // A component that moves the tile every step, as the tile kinds do.
            struct Fall final : Component {
                void Update() override {
                    auto p = GetTransform().Position();
                    GetTransform().SetPosition(p - glm::vec3(0, kSpeed * Time::DeltaTime(), 0));
                }
            };
            tile.AddComponent<Fall>();
            // The figure lives through all runs and its count grows, so the difference is checked;
            // each tile is new and starts at zero.
            const int before = Rec(figure).enters;
            // Twelve frames are 18 units of fall, enough to pass the figure from the highest
            // start, 6 + 39 * 0.037 = 7.44.
            for (int frame = 0; frame < 12; ++frame) runtime.RunFrame(0.1);
            misses += Rec(figure).enters - before != 1;
            EXPECT_EQ(Rec(tile).enters, 1);
            EXPECT_EQ(Rec(tile).exits, 1);
            ++runs;
            Destroy(&tile);
            Step();
        }
    EXPECT_EQ(misses, 0) << "of " << runs;
}

// The same fall done in one move per step, far longer than the tile: the sweep still finds it.
TEST_F(TriggerFixture, SweepCatchesAPassThroughInOneStep) {
    GameObject& figure = Box("figure", {0, 0}, {0.7f, 0.4f});
    GameObject& tile = Box("tile", {0.3f, 3}, {0.5f, 0.33f});
    // This step gives the sweep its starting point; neither this place nor the next one overlaps
    // the figure.
    Step();
    tile.GetTransform().SetPosition({0.3f, -3, 0});
    Step();
    EXPECT_EQ(Rec(figure).enters, 1);
    Step();
    EXPECT_EQ(Rec(figure).exits, 1);
    // Clipping a corner on the way is a contact; passing just outside it is not.
    struct Case {
        float offset;
        int enters;
    };
    // The chip's centre follows x + y = offset. The figure's half size grown by the chip's is 0.4
    // by 0.25, so its corner lies at 0.65: 0.64 clips it and 0.66 passes.
    for (const Case& c : {Case{0.64f, 1}, Case{0.66f, 0}}) {
        GameObject& chip = Box("chip", {-3 + c.offset, 3}, {0.1f, 0.1f});
        Step();
        chip.GetTransform().SetPosition({3 + c.offset, -3, 0});
        Step();
        EXPECT_EQ(Rec(chip).enters, c.enters) << c.offset;
        Destroy(&chip);
        Step();
    }
    // Placed rather than moved: no sweep.
    tile.GetTransform().SetPosition({0.3f, 3, 0});
    // Without this, the jump from y = -3 back to 3 would be swept across the figure and count a
    // third enter.
    tile.GetComponent<Collider2D>()->ResetMotion();
    Step();
    EXPECT_EQ(Rec(figure).enters, 2);  // the first pass and the clipped corner
}

}  // namespace
}  // namespace Engine
