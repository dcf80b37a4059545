// The placement module's pools and orders, tiles coming into sight at the frame's top edge, the figure's limits and
// reach sensor, and waits that end with their owner.

#include "engine/graphics/mesh.h"
#include "game/board/board_world.h"
#include "game/board/collider_check_anim.h"
#include "game/board/head_block.h"
#include "game/board/object_by_resolution.h"
#include "game/board/tile_long.h"
#include "game/board/tile_vfx.h"
#include "game/board/trail_base.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace Cadenzo::Testing::BoardTests {
namespace {

struct LogLines {
    std::vector<std::string> lines;
    Engine::Log::Sink previous;
    LogLines() {
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogLines() { Engine::Log::SetSink(std::move(previous)); }
    int Count(std::string_view text) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(text)));
    }
};

std::shared_ptr<ThemeViewModule> OnlySingles() {
    std::vector<TileTypeDefinition> definitions;
    for (auto& d : TileTemplates::Definitions())
        if (d.noteType == NoteType::Single || d.noteType == NoteType::Long) definitions.push_back(std::move(d));
    return std::make_shared<ThemeViewModule>(std::move(definitions), nullptr, nullptr);
}

TEST(BoardPlacement, EveryChartTypeHasItsOwnTemplateAndTheRestFallBack) {
    EXPECT_EQ(TileTemplates::NoteTypes().size(), 15u);
    LogLines log;
    const NoteType strongStage = NoteType::Single | NoteType::Strong | NoteType::Stage;
    {
        BoardWorld world({Note(1, 1.f, 1, strongStage), Note(2, 1.f, 3, NoteType::Long | NoteType::Curve, 0.5f)}, 0.f,
                         OnlySingles());
        ASSERT_NE(world.TileOf(1), nullptr);
        EXPECT_NE(dynamic_cast<TileSingle*>(world.TileOf(1)), nullptr);
        EXPECT_EQ(dynamic_cast<TileZigZag*>(world.TileOf(2)), nullptr);
        EXPECT_NE(dynamic_cast<TileLong*>(world.TileOf(2)), nullptr);
        EXPECT_EQ(log.Count("Can't find pool for note type Single, Strong, Stage"), 1);
        EXPECT_EQ(log.Count("Can't find pool for note type Long, Curve"), 1);
    }
    {
        BoardWorld world({Note(1, 1.f, 1, strongStage)}, 0.f);
        EXPECT_EQ(log.Count("Can't find pool for note type Single, Strong, Stage"), 1);
    }
}

// At chart load each tile pool is filled to the most of its own notes in view at once (a note with no pool of its
// own counts for its fallback's), so that playing the chart makes no tile.
TEST(BoardPlacement, EachPoolIsFilledAtLoadToThePeakOfItsNotesInView) {
    std::map<NoteType, int> made;
    std::vector<TileTypeDefinition> definitions;
    for (auto& d : TileTemplates::Definitions())
        if (d.noteType == NoteType::Single || d.noteType == NoteType::Long) {
            d.capacityPool = 0;
            d.prefab = [&made, type = d.noteType,
                        build = std::move(d.prefab)](Engine::GameObject& parent) -> TileBase& {
                ++made[type];
                return build(parent);
            };
            definitions.push_back(std::move(d));
        }
    const NoteType strong = NoteType::Single | NoteType::Strong;
    // Out of sight at the start: three singles at once, one of them strong; two holds side by side; much later a
    // single alone.
    BoardWorld world({Note(1, 6.f, 0), Note(2, 6.f, 2, strong), Note(3, 6.f, 4), Note(4, 6.5f, 1, NoteType::Long, 1.f),
                      Note(5, 6.5f, 3, NoteType::Long, 1.f), Note(6, 25.f, 2)},
                     -1.f, std::make_shared<ThemeViewModule>(std::move(definitions), nullptr, nullptr));
    EXPECT_TRUE(made.empty());
    // In the game the state module tells the view module when the chart is placed; the board world leaves it out.
    world.view->ModuleRegister("GameStateControlModule", ModuleReference::Weak(world.logic->state));
    world.logic->state->ChangeGameState(RhythmTile::Module::GameState::None);
    world.logic->state->ChangeGameState(RhythmTile::Module::GameState::Inited);
    EXPECT_EQ(made[NoteType::Single], 3);
    EXPECT_EQ(made[NoteType::Long], 2);
    EXPECT_EQ(world.view->PeakInView(), 5);
    world.Play();
    world.RunTo(26.f);
    EXPECT_EQ(made[NoteType::Single], 3) << "a single tile was made in the song";
    EXPECT_EQ(made[NoteType::Long], 2) << "a hold tile was made in the song";
}

TEST(BoardPlacement, LaterTilesDrawBehindEarlierOnes) {
    BoardWorld world({Note(1, 0.5f, 1), Hold(2, 0.6f, 3, 0.5f, 3, NoteType::Long), Note(3, 0.7f, 2)}, 0.f);
    auto* first = world.TileOf(1);
    auto* held = dynamic_cast<TileLong*>(world.TileOf(2));
    auto* third = world.TileOf(3);
    ASSERT_TRUE(first && held && third);
    EXPECT_EQ(first->Head()->Renderer()->SortingOrder(), -1);
    EXPECT_EQ(held->Head()->Renderer()->SortingOrder(), -2);
    EXPECT_EQ(held->Trail()->Renderer()->SortingOrder(), -3);
    EXPECT_EQ(third->Head()->Renderer()->SortingOrder(), -4);
    EXPECT_FALSE(held->Head()->GetGameObject().ActiveSelf());  // a held tile never shows its head
}

TEST(BoardPlacement, TilesComeIntoSightAtTheFrameTopEdgeOnTime) {
    // At the start the note lies 1.8 s (7.2 units) above the line, over the frame's top edge at 3.5.
    BoardWorld world({Note(1, 1.8f, 2)}, 0.f);
    TileBase* tile = world.TileOf(1);
    ASSERT_TRUE(tile && tile->Head());
    world.Frames(1);
    ASSERT_GT(tile->GetTransform().Position().y, 3.5f);
    EXPECT_FALSE(tile->Head()->Renderer()->Enabled());
    world.Play();
    world.RunTo(0.8f);
    EXPECT_TRUE(tile->Head()->Renderer()->Enabled());
    // The clip only hides: the hit still comes when the note reaches the line.
    world.RunTo(2.f);
    ASSERT_EQ(world.logic->hits.size(), 1u);
    EXPECT_NEAR(world.logic->hits[0].time, 1.8f, 1.f / 60 + 1e-3);
}

/// A ribbon's triangles in world x and y, as its mesh draws them or as the ribbon lays them.
using Triangles = std::vector<std::array<glm::vec2, 3>>;

template <class Index>
void AddTriangles(Triangles& out, const glm::mat4& m, const std::vector<glm::vec3>& points,
                  const std::vector<Index>& indices, std::size_t count) {
    for (std::size_t k = 0; k + 2 < count; k += 3) {
        std::array<glm::vec2, 3> t;
        for (std::size_t c = 0; c < 3; ++c)
            t[c] = glm::vec2(m * glm::vec4(points[static_cast<std::size_t>(indices[k + c])], 1));
        out.push_back(t);
    }
}

bool Covers(const Triangles& drawn, glm::vec2 q) {
    for (const auto& [a, b, c] : drawn) {
        const float d = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(d) < 1e-9f) continue;
        const float u = ((b.x - q.x) * (c.y - q.y) - (c.x - q.x) * (b.y - q.y)) / d;
        const float v = ((c.x - q.x) * (a.y - q.y) - (a.x - q.x) * (c.y - q.y)) / d;
        if (u >= -1e-4f && v >= -1e-4f && 1 - u - v >= -1e-4f) return true;
    }
    return false;
}

TEST(BoardPlacement, CurvedTrailIsCutAtTheFrameTopEdgeLikeAStraightOne) {
    // Both holds start below the edge at 3.5 and end far above it: a curve from lane 0 to lane 2, a straight one
    // on lane 4. Neither lies in the figure's way.
    auto curve = Note(1, 1.f, 0, NoteType::Long | NoteType::Curve, 1.2f);
    curve->AddChildNote(2, 2.2f);
    BoardWorld world({curve, Hold(2, 1.f, 4, 1.2f, 4, NoteType::Long, 0)}, 0.f);
    auto* curved = dynamic_cast<TileLong*>(world.TileOf(1));
    auto* straight = dynamic_cast<TileLong*>(world.TileOf(2));
    ASSERT_TRUE(curved && straight);
    const float top = BoardGeometry::Shared().frameTopY;
    const auto& band = dynamic_cast<const Engine::SpriteRenderer&>(*straight->Trail()->Renderer());
    std::vector<Engine::MeshRenderer*> ribbons;
    curved->GetGameObject().GetComponentsInChildren(ribbons);
    ASSERT_FALSE(ribbons.empty());
    auto mesh = [](Engine::MeshRenderer* r) -> const Engine::Mesh& {
        return r->GetGameObject().GetComponent<Engine::MeshFilter>()->GetMesh();
    };
    auto info = [](Engine::MeshRenderer* r) -> const Braxel::CurveMesh::MeshInfo& {
        return r->GetGameObject().GetComponent<Braxel::CurveMesh::CurvyTile>()->info;
    };
    world.Play();
    for (const float at : {0.f, 0.3f, 0.6f}) {
        SCOPED_TRACE(at);
        world.RunTo(at);
        Triangles drawn, laid;
        float highestPoint = -1e9f;
        for (Engine::MeshRenderer* r : ribbons) {
            const glm::mat4& m = r->GetTransform().LocalToWorld();
            for (const glm::vec3& p : mesh(r).positions) highestPoint = std::max(highestPoint, (m * glm::vec4(p, 1)).y);
            AddTriangles(drawn, m, mesh(r).positions, mesh(r).indices, mesh(r).indices.size());
            AddTriangles(laid, m, info(r).vertices, info(r).triangles, static_cast<std::size_t>(info(r).triangleCount));
        }
        EXPECT_LE(highestPoint, top + 1e-4f);
        // Inside every laid triangle, what lies below the edge is drawn and what lies above is not.
        int lost = 0, shown = 0;
        for (const auto& [a, b, c] : laid)
            for (const glm::vec3 w :
                 {glm::vec3(1.f / 3), glm::vec3(.8f, .1f, .1f), glm::vec3(.1f, .8f, .1f), glm::vec3(.1f, .1f, .8f),
                  glm::vec3(.45f, .45f, .1f), glm::vec3(.1f, .45f, .45f)}) {
                const glm::vec2 q = a * w.x + b * w.y + c * w.z;
                if (q.y < top - 1e-3f && !Covers(drawn, q)) ++lost;
                if (q.y > top + 1e-3f && Covers(drawn, q)) ++shown;
            }
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(shown, 0);
        // Both kinds are drawn right up to the edge.
        float highest = -1e9f;
        for (const auto& t : drawn)
            for (const glm::vec2& p : t) highest = std::max(highest, p.y);
        EXPECT_NEAR(highest, top, 1e-4f);
        EXPECT_NEAR(band.GetTransform().Position().y + band.Size().y, top, 1e-4f);
    }
    // Once it has slid in whole, the curve is drawn as it was laid.
    world.RunTo(0.9f);
    for (Engine::MeshRenderer* r : ribbons) {
        ASSERT_EQ(mesh(r).positions.size(), static_cast<std::size_t>(info(r).vertexCount));
        EXPECT_TRUE(std::equal(mesh(r).indices.begin(), mesh(r).indices.end(), info(r).triangles.begin(),
                               [](std::uint32_t a, int b) { return a == static_cast<std::uint32_t>(b); }));
    }
}

TEST(BoardPlacement, AnEndedNoteGetsNoTileWhenItComesBack) {
    BoardWorld world({Note(1, 1.f, 2)}, 0.f);
    world.Play();
    world.RunTo(2.5f);  // hit, then out of the window at the bottom
    ASSERT_EQ(world.logic->hits.size(), 1u);
    EXPECT_EQ(world.TileOf(1), nullptr);
    world.core->SetCurrentTime(0.f);  // a rewind brings the note back into the window
    world.Frames(1);
    EXPECT_EQ(world.TileOf(1), nullptr);
    EXPECT_TRUE(world.theme->TilesActiveds().empty());
    world.theme->OnViewHide(nullptr);  // a root without a tile changes nothing
}

// After the last note there is none, and that is no error: the figure asks at every song's end.
TEST(BoardPlacement, NextTileInDuetStaysInItsLaneZone) {
    BoardWorld world({Note(1, 1.f, 1), Note(2, 1.1f, 3), Note(3, 1.2f, 4), Note(4, 1.3f, 0), Note(5, 1.4f, 5)}, 0.f);
    LogLines log;
    const auto& first = *world.TileOf(1)->GetNoteData();
    EXPECT_EQ(world.theme->GetNextTileAtMode(first, GameMode::Duet)->Index(), 4);
    EXPECT_EQ(world.theme->GetNextTileAtMode(first, GameMode::Single)->Index(), 2);
    const auto& last = *world.theme->GetNextTileAtMode(*world.TileOf(2)->GetNoteData(), GameMode::Duet);
    EXPECT_EQ(last.Index(), 3);
    EXPECT_EQ(world.theme->GetNextTileAtMode(*world.theme->GetNextTileAtMode(last, GameMode::Duet), GameMode::Duet),
              nullptr);
    EXPECT_EQ(world.theme->GetNextTileAtMode(*world.TileOf(5)->GetNoteData(), GameMode::Single), nullptr);
    EXPECT_EQ(log.Count("Index out of range: 5"), 0);
}

TEST(BoardFigure, MovesWithinItsLimitsAndTellsWhereItIs) {
    BoardWorld world({}, 0.f);
    std::vector<float> moves;
    auto* movement = world.player->GetPlayerMovement();
    movement->OnPlayerXPositionChanged().Add([&](float x) { moves.push_back(x); });
    movement->AddX(5.f);
    movement->AddX(-0.5f);
    movement->AddX(-10.f);
    EXPECT_EQ(moves, (std::vector<float>{1.9f, 1.4f, -1.9f}));
    movement->SetToCenter();
    EXPECT_FLOAT_EQ(movement->GetTransform().Position().x, 0.f);
    // The box is scaled, and its top edge stays on the figure's line.
    EXPECT_NEAR(world.player->TopBoundPosition().y, world.geometry.figureLineY, 1e-5);
    EXPECT_NEAR(world.player->PlayerXBound(), 0.84f, 1e-5);
}

TEST(BoardFigure, ReachSensorCountsTilesOnlyWhilePlaying) {
    std::vector<int> counts;
    auto connection =
        ColliderCheckAnim::OnBlockReachCountChanged.Add([&](int n, PlayerController*) { counts.push_back(n); });
    {
        BoardWorld world({Note(1, 0.3f, 2), Note(2, 1.f, 2), Note(3, 1.1f, 2)}, 0.f);
        world.Frames(10);  // paused: the tile near the figure is not counted
        world.Play();
        world.RunTo(2.f);
    }
    // The first tile entered while paused; the other two are counted in, then both leave as they end and pool.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));
    ColliderCheckAnim::OnBlockReachCountChanged.Remove(connection);
}

class CountingLayout final : public ObjectByResolution {
public:
    int* executed = nullptr;

protected:
    void Execute() override { ++*executed; }
};

class LateAlignment final : public IResolutionScale {
public:
    bool ready = false;
    float GetScaleFactor(ScaleType) const override { return 1; }
    float ScaleFactorUniform() const override { return 1; }
    float GetDeathZoneAdd() const override { return 0; }
    bool Initialized() const override { return ready; }
};

TEST(BoardLifetime, WaitsEndWithTheirOwner) {
    BoardWorld world({}, 0.f);
    auto alignment = std::make_shared<LateAlignment>();
    int executed = 0;
    auto& kept = world.scene->CreateObject("Kept").AddComponent<CountingLayout>();
    auto& gone = world.scene->CreateObject("Gone").AddComponent<CountingLayout>();
    for (CountingLayout* c : {&kept, &gone}) {
        c->executed = &executed;
        c->SetResolution(InterfaceReference<IResolutionScale>::Weak(alignment), ScaleType::Uniform);
    }
    // An effect waiting to stop, a marker's fade and a hold's trail hiding, each destroyed mid-wait.
    Engine::GameObject& effects = world.scene->CreateObject("Effects");
    TileVFX& burst = TileTemplates::HitBurst(effects, Style::Cyan);
    burst.Play(true);
    world.Frames(3);
    Engine::Destroy(&gone.GetGameObject());
    Engine::Destroy(&burst.GetGameObject());
    world.Frames(2);
    alignment->ready = true;
    world.Frames(60);
    EXPECT_EQ(executed, 1);
    EXPECT_TRUE(kept.Executed());
}

TEST(BoardLifetime, ShutdownTwiceAndPartsGivenBackAfterTheirPoolsWereCleared) {
    BoardWorld world({Note(1, 0.5f, 2)}, 0.f);
    TileBase* tile = world.TileOf(1);
    TileVFX* effect = world.theme->GetVFX(*tile->GetNoteData());
    ASSERT_TRUE(tile && effect);
    effect->Play(true);
    world.theme->Shutdown();
    world.theme->Shutdown();
    // Destruction waits for the end of the step: in between, parts may still give themselves back.
    effect->ReleaseMe();
    tile->ReleaseMe();
    world.Frames(2);
    EXPECT_TRUE(world.theme->TilesActiveds().empty());
    auto fresh = TileTemplates::MakeThemeViewModule();
    fresh->Shutdown();  // without Init
}

TEST(BoardLifetime, LongEffectFadesOutAndComesBackOpaque) {
    BoardWorld world({}, 0.f);
    Engine::GameObject& parent = world.scene->CreateObject("Effects");
    Orvak::Kit::GamePool::SinglePool<TileVFX> pool(
        [](Engine::GameObject& p) -> TileVFX& { return TileTemplates::HoldSparks(p, Style::Pink); }, &parent);
    auto* vfx = dynamic_cast<TileVFX_Long*>(pool.Get());
    ASSERT_NE(vfx, nullptr);
    vfx->Play(false);
    world.Frames(10);
    vfx->EndVFX();
    world.Frames(12);  // 0.2 s: fading, not yet back
    EXPECT_GT(vfx->CurrentAlpha(), 0.f);
    EXPECT_LT(vfx->CurrentAlpha(), 1.f);
    EXPECT_TRUE(vfx->GetGameObject().ActiveSelf());
    world.Frames(10);  // 0.37 s: faded out
    EXPECT_EQ(vfx->CurrentAlpha(), 0.f);
    world.Frames(10);  // 0.53 s: given back
    EXPECT_FALSE(vfx->GetGameObject().ActiveSelf());
    auto* again = dynamic_cast<TileVFX_Long*>(pool.Get());
    EXPECT_EQ(again, vfx);
    EXPECT_EQ(again->CurrentAlpha(), 1.f);
    vfx->FadeParticles(2);
    EXPECT_EQ(vfx->CurrentAlpha(), 1.f);
    vfx->FadeParticles(-1);
    EXPECT_EQ(vfx->CurrentAlpha(), 0.f);
    pool.Clear();
}

}  // namespace
}  // namespace Cadenzo::Testing::BoardTests
