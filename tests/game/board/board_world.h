/*
 * Sets up a small running board for tests and records what the figure and the bottom sensor touch.
 * The BoardWorld constructor builds the scene, the rhythm core and the modules, and leaves the
 * song clock standing at its start time until Play() is called. After that, ClockDriver advances
 * the clock and ticks the view in each frame. Collider contacts reach FakeLogic, which asks the
 * tile to accept them and appends to its hit and miss lists. Tests drive this with Play, RunTo,
 * Frames, MoveFigureTo and Swipe, then read those lists.
 */
#pragma once

// A play field without the game's rules: a song clock and window driving the view module and the tile placement,
// one figure with its judgement boxes, the bottom sensor, and a stand-in for the rules module that keeps the
// contact sets, takes swipes and records hits and misses.

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/trigger_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/board/board_game_logic.h"
#include "game/board/board_geometry.h"
#include "game/board/board_templates.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_base.h"
#include "game/board/tile_contact_map.h"
#include "game/board/tile_templates.h"
#include "game/style/palette.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/external/note_data.h"
#include "rhythm/module/game_state_control_module.h"
#include "rhythm/module/view_module.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cadenzo::Testing::BoardTests {

using RhythmTile::Core::InterfaceReference;
using RhythmTile::Core::ModuleReference;
using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

/// The rules the board needs, the way the game core logic applies them, reduced to what a test reads.
class FakeLogic final : public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject, public IBoardGameLogic {
public:
    // One contact that the tile accepted. The index is copied from the note at that moment, so it
    // can still be read when the handle no longer leads to the tile.
    struct Hit {
        Engine::Handle<TileBase> tile;
        ContactSide side;
        int index;
        float time;  ///< the song clock when the contact was made
    };
    // Not owned. Until BoardWorld sets it, Announce stamps hits with time 0.
    const RhythmTile::Core::RhythmCore* core = nullptr;
    std::shared_ptr<RhythmTile::Module::GameStateControlModule> state =
        std::make_shared<RhythmTile::Module::GameStateControlModule>();
    TileContactMap contacts;
    std::vector<Hit> hits;
    std::vector<int> misses;
    Engine::Event<PlayerController&> swipePerformed;
    // A swipe that is still waiting for a tile. It is used up once, either by the next contact
    // with a short swipe tile or by TrackTimeSwipeCache.
    bool swipeCached = false;

    const std::string& ModuleName() const override {
        static const std::string name = "GameCoreLogic";
        return name;
    }
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    Engine::Task<> Init(RhythmTile::Core::RhythmCore&) override { return Engine::Task<>::Completed(); }
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const ModuleReference&) override {}

    bool IsPlaying() const override { return state->GetGameState() == RhythmTile::Module::GameState::Playing; }
    RhythmTile::Module::GameStateControlModule* GameStateControl() const override { return state.get(); }
    Engine::Event<PlayerController&>& SwipePerformed() override { return swipePerformed; }
    // Reads and clears in one step, so a second call returns false until another swipe is cached.
    bool TrackTimeSwipeCache(PlayerController&) override { return std::exchange(swipeCached, false); }

    void OnTileContactPlayer(PlayerController& player, Engine::Collider2D& collider, ContactSide side) override {
        if (!IsPlaying()) return;
        auto* tile = collider.GetGameObject().GetComponent<TileBase>();
        if (!tile || tile->GetTileState() == TileState::Ended) return;
        // Added before the tile is asked, so the contact is kept even when Announce is refused and
        // a later Swipe can still find the tile.
        contacts.Add(player, *tile);
        ContactAction action = ContactAction::Normal;
        // The exchange stands last on purpose: a tile without the swipe flag or a long one stops
        // the test earlier and leaves the cached swipe for a tile that can use it.
        if (tile->HasSwipeFlag() && !tile->IsLong() && std::exchange(swipeCached, false)) {
            action = ContactAction::Swipe;
            // A cached swipe overrides the box that was really touched, so the recorded side is
            // PerfectPlusBox whatever the collider reported.
            side = ContactSide::PerfectPlusBox;
        }
        Announce(player, *tile, action, side);
    }
    void OnTileExitPlayer(PlayerController& player, Engine::Collider2D& collider) override {
        // Works in every game state, unlike the contact above, and leaves the contact set alone;
        // ClockDriver clears that through RemoveEnded.
        if (auto* tile = collider.GetGameObject().GetComponent<TileBase>()) tile->OnExitPlayer(&player);
    }
    void OnTileContactBottom(Engine::Collider2D& collider) override {
        auto* tile = collider.GetGameObject().GetComponent<TileBase>();
        if (IsPlaying() && tile && tile->GetTileState() != TileState::Ended)
            misses.push_back(tile->GetNoteData()->Index());
    }
    /// An upward swipe of the figure.
    void Swipe(PlayerController& player) {
        // Stays true when no touching tile carries the swipe flag, so a swipe made just before a
        // tile arrives is kept for it.
        bool cache = true;
        for (TileBase* tile : contacts.Tiles(player))
            if (tile->HasSwipeFlag())
                cache = !Announce(player, *tile, ContactAction::Swipe, ContactSide::PerfectPlusBox);
        if (cache) swipeCached = true;
        // Invoked last, so listeners already see the new hits and the cache flag.
        swipePerformed.Invoke(player);
    }
    // Returns whether the tile took the contact. A refusal records nothing, so `hits` holds
    // accepted contacts only.
    bool Announce(PlayerController& player, TileBase& tile, ContactAction action, ContactSide side) {
        if (!tile.CallContactingPlayer(&player, action)) return false;
        hits.push_back(
            {Engine::Handle<TileBase>(tile), side, tile.GetNoteData()->Index(), core ? core->CurrentTime() : 0.f});
        return true;
    }
};

/// The alignment module's factors, fixed.
class FakeAlignment final : public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject, public IResolutionScale {
public:
    float uniform = 1, block = 1.2f, deathZone = 0;
    const std::string& ModuleName() const override {
        static const std::string name = "AlignResolutionModule";
        return name;
    }
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    Engine::Task<> Init(RhythmTile::Core::RhythmCore&) override { return Engine::Task<>::Completed(); }
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const ModuleReference&) override {}
    float GetScaleFactor(ScaleType type) const override {
        // With the defaults, BlockScale gives 1 * 1.2 = 1.2 and the other types give 1. Raising
        // `uniform` to 2 changes these to 2.4 and 2.
        return type == ScaleType::BlockScale ? uniform * block : uniform;
    }
    float ScaleFactorUniform() const override { return uniform; }
    float GetDeathZoneAdd() const override { return deathZone; }
    bool Initialized() const override { return true; }
};

/// Advances the song clock and moves the roots in every update, as the installer's tick does.
class ClockDriver final : public Engine::Component {
public:
    std::shared_ptr<RhythmTile::Core::RhythmCore> core;
    std::shared_ptr<RhythmTile::Module::ViewModule> view;
    FakeLogic* logic = nullptr;

protected:
    void Update() override {
        const float dt = Engine::Time::DeltaTime();
        // The clock moves before the view ticks, so the roots are placed for this frame's time.
        // Outside Playing the clock stands still, but the view is ticked all the same.
        if (logic && logic->IsPlaying()) core->AddCurrentTime(dt);
        view->Tick(dt);
        // Ended tiles leave the contact set each frame, so a later Swipe does not go through them.
        if (logic) logic->contacts.RemoveEnded();
    }
};

/// Track speed, world units per second.
constexpr float kSpeed = 4;
/// Single-mode lanes.
inline const std::vector<float> kLanes{-1.6f, -0.8f, 0.f, 0.8f, 1.6f};

inline std::shared_ptr<NoteData> Note(int index, float time, int lane, NoteType type = NoteType::Single,
                                      float duration = 0) {
    auto note = std::make_shared<NoteData>(index, time, duration, lane);
    note->SetNoteType(type);
    // Any type that carries the Long flag, alone or combined, falls back to Long, and the rest
    // fall back to Single.
    note->SetFallbackType(RhythmTile::ExternalModule::HasFlag(type, NoteType::Long) ? NoteType::Long
                                                                                    : NoteType::Single);
    return note;
}

/// A held note to `lane` at its end, with a beat bonus every `beat` seconds.
inline std::shared_ptr<NoteData> Hold(int index, float time, int lane, float duration, int endLane, NoteType type,
                                      float beat = 0.5f) {
    auto note = Note(index, time, lane, type, duration);
    // A hold that changes lane first stays on its own lane for 30% of its length. From lane 0 to
    // lane 3 at time 2 with duration 1, the children are lane 0 at 2.3 and lane 3 at 3.0; without
    // a lane change only the end child is added.
    if (endLane != lane) note->AddChildNote(lane, time + duration * 0.3f);
    note->AddChildNote(endLane, time + duration);
    // The first bonus comes one beat after the head: time 2, duration 1 and beat 0.5 give 2.5 and
    // 3.0. The 1e-4 keeps the last beat when repeated float addition lands slightly past the end.
    // A zero beat would loop forever, so it means no bonuses.
    if (beat > 0)
        for (float t = time + beat; t <= time + duration + 1e-4f; t += beat) note->AddBonusTime(t);
    return note;
}

// Owns the modules that the board objects refer to only weakly or by raw pointer, so it must
// outlive every use of the scene.
class BoardWorld final {
public:
    Engine::Runtime runtime;
    // Declared after `runtime` because its initializer needs the scenes. It is therefore destroyed
    // first, which is why the destructor takes it out of the runtime.
    Engine::TriggerSystem triggers{runtime.Scenes()};
    Engine::Scene* scene = nullptr;
    std::shared_ptr<RhythmTile::Core::RhythmCore> core;
    std::shared_ptr<RhythmTile::Module::ViewModule> view = std::make_shared<RhythmTile::Module::ViewModule>();
    std::shared_ptr<ThemeViewModule> theme;
    std::shared_ptr<FakeLogic> logic = std::make_shared<FakeLogic>();
    std::shared_ptr<FakeAlignment> alignment = std::make_shared<FakeAlignment>();
    PlayerController* player = nullptr;
    BoardGeometry geometry;

    /// `startTime` is the clock at the start (notes at that time sit on the figure's line); `speed` the track's.
    explicit BoardWorld(std::vector<std::shared_ptr<NoteData>> notes, float startTime = -1.f,
                        std::shared_ptr<ThemeViewModule> placement = TileTemplates::MakeThemeViewModule(),
                        float speed = kSpeed)
        : theme(std::move(placement)) {
        runtime.AddSystem(triggers);
        runtime.Scenes().Register("Board", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Board");
        // The load is asynchronous; these frames let it finish before the active scene is read.
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        scene = runtime.Scenes().ActiveScene();

        auto config = std::make_shared<RhythmTile::Core::RhythmConfig>();
        config->plane = RhythmTile::Core::Plane::XY_Vert;
        config->useCustomLanePos = true;
        config->lanePositions = kLanes;
        config->laneNumber = static_cast<int>(kLanes.size());
        config->coner.bottom = -6.5f;
        config->coner.top = 5.5f;
        // The figure's line as a fraction of the field height, where 12 is 5.5 - (-6.5). A line at
        // y -3.5 would give 3 / 12 = 0.25. Change the 12 together with top or bottom.
        config->coner.rhythmCentroid = (geometry.figureLineY - config->coner.bottom) / 12.f;
        config->coner.left = -3;
        config->coner.right = 3;
        config->SetSpeed(speed);
        auto collection = std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>();
        collection->SetNotes(notes);
        core = std::make_shared<RhythmTile::Core::RhythmCore>(config, collection);
        logic->core = core.get();

        Engine::GameObject& root = scene->CreateObject("Track");
        view->BindRoot(root);
        theme->BindRoot(root);
        // The theme gets its partners before its Init runs. The names of the two fakes must match
        // their ModuleName(), and the references are weak because this world holds the owners.
        theme->ModuleRegister("ViewModule", ModuleReference::Weak(view));
        theme->ModuleRegister("AlignResolutionModule", ModuleReference::Weak(alignment));
        theme->ModuleRegister("GameCoreLogic", ModuleReference::Weak(logic));
        view->Init(*core).Forget();
        theme->Init(*core).Forget();
        core->Init();
        logic->state->ChangeGameState(RhythmTile::Module::GameState::Inited);

        Engine::GameObject& board = scene->CreateObject("Board");
        Engine::GameObject& players = BoardTemplates::PlayerGroup(board, geometry);
        player = &BoardTemplates::Figure(players, geometry, 1, 0.f, InterfaceReference<IBoardGameLogic>::Weak(logic),
                                         InterfaceReference<IResolutionScale>::Weak(alignment));
        // Reaches 0.3 past the outer lanes at -1.6 and 1.6.
        player->GetPlayerMovement()->SetUpConer(-1.9f, 1.9f);
        BoardTemplates::MissSensor(board, geometry, InterfaceReference<IBoardGameLogic>::Weak(logic),
                                   InterfaceReference<IResolutionScale>::Weak(alignment));
        // Update uses core and view without a null check, so both are set here before another
        // frame runs.
        auto& driver = scene->CreateObject("Clock").AddComponent<ClockDriver>();
        driver.core = core;
        driver.view = view;
        driver.logic = logic.get();
        // The game is Inited but not Playing, so the two frames below let the tiles be placed for
        // `startTime` without moving the clock.
        core->SetCurrentTime(startTime);
        Frames(2);
    }
    ~BoardWorld() {
        // The modules shut down while the scene still exists, then the runtime does, and the
        // trigger system is removed before its member is destroyed.
        theme->Shutdown();
        view->Shutdown();
        runtime.Shutdown();
        runtime.RemoveSystem(triggers);
    }

    void Play() { logic->state->Play(); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(dt);
    }
    /// Runs until the clock reaches `time` (playing).
    void RunTo(float time, double dt = 1.0 / 60) {
        // Stops at the first frame at or past `time`, so it can overshoot by up to one `dt`. The
        // guard ends the loop after 100000 frames when the clock does not move, for example
        // because Play() was not called.
        for (int guard = 0; core->CurrentTime() < time && guard < 100000; ++guard) runtime.RunFrame(dt);
    }
    void MoveFigureTo(float x) {
        auto* m = player->GetPlayerMovement();
        // AddX takes a distance, not a position: going from 0.8 to -1.6 adds -2.4.
        m->AddX(x - m->GetTransform().Position().x);
    }
    /// The tile now showing the note with that 1-based index.
    TileBase* TileOf(int index) const {
        // Handles whose tile is gone are skipped. The result is null when no active tile shows the
        // note, so check it before use.
        for (const auto& h : theme->TilesActiveds())
            if (TileBase* t = h.Get(); t && t->GetNoteData()->Index() == index) return t;
        return nullptr;
    }
    Engine::Camera& AddCamera(Engine::Color background) {
        auto& o = scene->CreateObject("Camera");
        // y -0.5 is the middle of the field, which runs from -6.5 to 5.5. With a half height of 5
        // the picture covers -5.5 to 4.5, leaving one unit out at each end.
        o.GetTransform().SetLocalPosition({0, -0.5f, -10});
        auto& camera = o.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(5);
        camera.SetBackground(background);
        return camera;
    }
};

}  // namespace Cadenzo::Testing::BoardTests
