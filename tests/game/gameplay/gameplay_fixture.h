/*
 * Builds a playable song without the real board, so that tests can drive the rules by direct calls
 * and read back what happened. GameplayWorld sets up the process-wide state and the shared
 * modules, and SceneRun adds one scene on top of it, with a tile for each note of a chart text
 * made by Chart. Hits, swipes and hold ends then go from SceneRun to the game logic or the tiles,
 * and the effects show in the session's stats, the recorded views and the recorded profile writes.
 * A GameplayWorld must exist first and outlive its SceneRun, and time moves only when frames are
 * stepped.
 */
#pragma once

// A gameplay scene without board or screens: stand-in tiles and a figure that the tests drive by hand, a view
// manager that records what the rules open, and a profile that records what they write.

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/board/swipe_block.h"
#include "game/board/tile_base.h"
#include "game/board/tile_long.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/run_services.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/processing_data_at_end_game_module.h"
#include "game/gameplay/score_caculator_module.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/yes_no_popup_data.h"
#include "kit/views/ui_view_manager.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/external/content_from_chart_tool.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cadenzo::Testing {

using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

/// A song whose fetch answers a fixed chart at once, or never.
class FakeSong final : public IPlayableSong {
public:
    explicit FakeSong(std::string chart, bool answers = true) : _chart(std::move(chart)), _answers(answers) {}
    const std::string& SongId() const override { return _id; }
    const std::string& SongName() const override { return _id; }
    // This getter and the next two return references to one shared member, so the song must
    // outlive any reference taken from them.
    const std::string& Skin() const override { return _empty; }
    const std::string& Theme() const override { return _empty; }
    const std::string& UnlockType() const override { return _empty; }
    int DifficultyIndex(GameMode) const override { return 0; }
    std::string DifficultyString(GameMode) const override { return "normal"; }
    std::vector<float> GetSpeedNotes(GameMode) const override { return {4}; }
    Engine::Task<SongContent> GetContentAndClipAsync(GameMode) const override {
        // The condition never becomes true, so the awaiting caller stays suspended for good and
        // never receives a chart.
        if (!_answers) co_await Engine::Until([] { return false; });
        co_return SongContent{true, nullptr, _chart};
    }

private:
    std::string _id = "42", _empty, _chart;
    bool _answers;
};

/// A figure with its box and movement, as the board builds it but without judgement boxes: the tests say the side.
inline PlayerController& MakeFigure(Engine::Scene& scene) {
    // The scene owns the object and all its components; the returned reference is valid only as
    // long as they are.
    auto& object = scene.CreateObject("Figure");
    auto& box = object.AddComponent<Engine::BoxCollider2D>(glm::vec2(0.7f, 0.4f));
    auto& movement = object.AddComponent<PlayerMovement>();
    auto& view = object.CreateChild("View");
    auto& figure = object.AddComponent<PlayerController>();
    // The box, the movement and the view must exist before this call, because the controller is
    // given references to them.
    figure.SetParts(movement, box, view, 0);
    movement.SetUpConer(-1.6f, 1.6f);
    return figure;
}

/// A held tile as the board's behaves towards the rules: its first contact holds it, a swipe near its end (here:
/// any swipe) finishes a swipe-flagged one; the test ends the others.
class HeldTile final : public TileBase {
public:
    // Returns true only when the contact changed the state. The first contact holds the tile
    // whatever its action, so a swipe-flagged tile needs two calls to end by swiping: the first
    // moves Inited to Contacting, the second, a Swipe, moves Contacting to Ended. Later contacts
    // return false.
    bool CallContactingPlayer(PlayerController*, ContactAction action) override {
        if (GetTileState() == TileState::Ended) return false;
        if (GetTileState() == TileState::Inited) {
            SetState(TileState::Contacting);
            return true;
        }
        if (action == ContactAction::Swipe && HasSwipeFlag()) {
            SetStateDirect(TileState::Ended);
            return true;
        }
        return false;
    }
    // Ends the tile through the base class with no player, unlike the swipe above, which sets the
    // state directly.
    void Finish() { EndTile(ContactAction::Normal, nullptr); }
};

/// Records what is opened; a view counts as showing until the test closes it.
class RecordingViews final : public Toolkit::UIView::UIViewManager {
public:
    bool IsShowingView(const std::string& viewName) override { return showing.contains(viewName); }
    bool IsShowingAnyView(std::span<const std::string_view> viewNames) const override {
        // The map is keyed by std::string with the default ordering, which cannot look up a
        // string_view, so each name is copied into a string first.
        return std::ranges::any_of(viewNames,
                                   [&](std::string_view name) { return showing.contains(std::string(name)); });
    }
    void PushView(const std::string& viewName, Toolkit::UIView::ViewData data) override {
        // The history in pushed only grows, while showing holds the present state. Pushing one
        // name twice gives two entries in pushed but a single one in showing, with the later data.
        pushed.push_back(viewName);
        showing[viewName] = std::move(data);
    }
    void GoToScreen(const std::string& viewName, Toolkit::UIView::ViewData data) override {
        pushed.push_back(viewName);
        // Going to a screen replaces everything that was showing, where PushView adds to it.
        showing.clear();
        showing[viewName] = std::move(data);
    }
    // Hiding leaves pushed alone, so Count still includes the view; hiding one that is not showing
    // does nothing.
    void HideViewByName(const std::string& viewName, bool) override { showing.erase(viewName); }
    // Counts openings by PushView and GoToScreen together, since both append to pushed.
    int Count(const std::string& viewName) const {
        int n = 0;
        for (const auto& name : pushed) n += name == viewName;
        return n;
    }
    std::vector<std::string> pushed;
    std::map<std::string, Toolkit::UIView::ViewData> showing;
};

/// Records every write; the song has no stored record.
class RecordingProfile final : public IRunProfile {
public:
    EquippedLook Equipped() const override { return {}; }
    const std::string& LastSongIdPlayed() const override { return lastSong; }
    // Only the call is recorded; lastSong keeps the value the test gave it.
    void SetLastSongIdPlayed(const std::string& songId) override { Write("last:" + songId); }
    void IncrementTotalSongStarted(const std::string&, GameMode) override { Write("started"); }
    int TotalSongStarted() const override { return 0; }
    bool IsSongPlayedYet(const std::string&, GameMode) const override { return false; }
    // Setters with an empty body, like this one, leave no entry in writes, so a test cannot
    // observe them there.
    void SetCanUpdateData(bool) override {}
    void AddGold(int value) override {
        // The balance starts at 100 and Wallet() reports it, so AddGold(50) makes it 150. The
        // entry in writes does not carry the amount.
        gold += value;
        Write("gold");
    }
    bool IsZigZagHintShowed() const override { return true; }
    bool IsSwipeHintShowed() const override { return true; }
    void SetHintsShowed(bool, bool) override { Write("hints"); }
    bool IsTouchSensitivity2Completed() const override { return true; }
    void SetIsTouchSensitivity2Completed(bool) override {}
    bool IsFirstTimeRating() const override { return true; }
    bool IsRated() const override { return true; }
    int RatingCheckCount() const override { return 0; }
    void IncrementRatingCheckCount() override {}
    void ResetRatingCheckCount() override {}
    bool IsShowTouchSensitivityScene() const override { return true; }
    void SetIsShowTouchSensitivityScene(bool) override {}
    void CreateRatingProcess() override {}
    void CreateTouchSencitivityProcess() override {}
    void CreateRewardSongTrialProcess(const std::string&, GameMode, const GameStats&) override {}
    bool TryQueueTrialReward(int, const IPlayableSong&) override { return false; }
    std::optional<SongStatsData> GetSongRecord(const std::string&, GameMode) const override { return {}; }
    // Returns this run's stats as the record, without comparing them with an earlier one, as
    // GetSongRecord never has any.
    SongStatsData UpdateSongProgress(const std::string&, const GameStats& stats, GameMode) override {
        Write("progress");
        return SongStatsData::CloneFromGameStats(stats);
    }
    WalletGroup Wallet() const override { return {1, 0, gold, 0}; }
    CountGroup Counts() const override { return {}; }
    void Write(const std::string& what) { writes.push_back(what); }
    std::vector<std::string> writes;
    std::string lastSong;
    int gold = 100;
};

/// A chart of notes at one a second from 1 s, lanes 0 to 4 in turn. Kinds: '.' single, 'L' long of 1 s at
/// 120 BPM (two bonus ticks), 'U' swipe, 'S' stage.
inline std::string Chart(std::string_view kinds) {
    // For ".L" this gives a single at 1 s in lane 0 and a long note at 2 s in lane 1, whose nested
    // note marks its end at 3 s in the same lane. A third note would start at 3 s too, just as the
    // hold ends.
    std::string notes;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const float t = 1.f + static_cast<float>(i);
        const int lane = static_cast<int>(i % 5);
        std::string note = "{\"timeAppear\":" + std::to_string(t) + ",\"block\":" + std::to_string(lane);
        if (kinds[i] == 'L')
            note +=
                ",\"notes\":[{\"timeAppear\":" + std::to_string(t + 1.f) + ",\"block\":" + std::to_string(lane) + "}]";
        if (kinds[i] == 'U') note += ",\"param\":\"u\"";
        if (kinds[i] == 'S') note += ",\"param\":\"s\"";
        // The comma goes before every note but the first, so an empty text still gives a valid,
        // empty array. A character with no case above becomes a plain single.
        notes += (i ? "," : "") + note + "}";
    }
    return "{\"BPM\":120,\"notes\":[" + notes + "]}";
}

/// The process-wide pieces: the remote values, the flow, the shared modules and the scoring tables.
struct GameplayWorld {
    // Declared first and so destroyed last; the destructor therefore shuts it down explicitly
    // while the other members still exist.
    Engine::Runtime runtime;
    Engine::Log::Sink previousSink;
    std::shared_ptr<GameModeConfig> modeConfig = std::make_shared<GameModeConfig>();
    std::shared_ptr<ContentLoaderModule> loader = std::make_shared<ContentLoaderModule>();
    std::shared_ptr<CoreLoopContextFlow> flow;
    std::shared_ptr<GameCoreLogic> logic;
    std::shared_ptr<ScoreCaculatorModule> scoring;
    RecordingProfile profile;
    // Borrowed: the component belongs to an object in the persistent scene.
    RecordingViews* views = nullptr;

    GameplayWorld() {
        // Silences the log for the life of the world and keeps the earlier sink to put back.
        previousSink = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
        flow = std::make_shared<CoreLoopContextFlow>(loader, "GamePlay", "Home");
        // The flow and the loader need each other: the flow takes the loader in its constructor,
        // so the loader can get its pointer back only afterwards.
        loader->SetFlow(flow.get());
        logic = std::make_shared<GameCoreLogic>(modeConfig, flow.get());
        scoring = std::make_shared<ScoreCaculatorModule>(ScoreModeConfig::Load(), flow.get());
        // A process-wide pointer to a member of this object, so only one world should exist at a
        // time, and the destructor must clear it.
        IRunProfile::SetCurrent(&profile);
        runtime.Scenes().Register("GamePlay", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("GamePlay");
        views = &runtime.Scenes().Persistent().CreateObject("Views").AddComponent<RecordingViews>();
        // Lets the asynchronous load finish, as SceneRun dereferences the active scene straight
        // away.
        Step(2);
    }
    ~GameplayWorld() {
        // Comes first because scene components hold raw pointers to the flow and reach the profile
        // through the global pointer; both must still be there while they are torn down.
        runtime.Shutdown();
        IRunProfile::SetCurrent(nullptr);
        FirebaseConfig::ResetInstance();
        // The time scale is global, so a run that changed it would otherwise alter the pace of the
        // next test.
        Engine::Time::SetTimeScale(1);
        // Restored last, so that messages logged during the teardown stay silent as well.
        Engine::Log::SetSink(std::move(previousSink));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.1 s is 6 frames, and 0.02 s (1.2 frames) is 1.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
};

/// One gameplay scene: the installer with the rules, the game state, scoring, the in-song flow and the end of
/// song, a figure and a tile for every note.
struct SceneRun {
    GameplayWorld& world;
    std::shared_ptr<RhythmTile::Core::RhythmCore> core;
    std::shared_ptr<RhythmTile::Module::GameStateControlModule> state =
        std::make_shared<RhythmTile::Module::GameStateControlModule>();
    // The module, the figure and the tiles are owned by the scene; these pointers are only handles
    // for the tests.
    UIGameplayModule* ui = nullptr;
    PlayerController* figure = nullptr;
    std::vector<TileBase*> tiles;

    SceneRun(GameplayWorld& w, const std::string& chart, GameRule rule = GameRule::Normal, int hearts = 2) : world(w) {
        // The song never answers its fetch, so the notes of this run come only from the direct
        // parse of the same chart below.
        SongSessionContext* session = world.flow->PlaySong(std::make_shared<FakeSong>(chart, false));
        // The rule and the hearts are set before any component is created, so the modules never
        // see the session without them.
        session->SetGameRule(rule);
        session->GetGameMeta().SetHeartCount(hearts);
        int bpm = 0;
        auto notes = std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>();
        notes->SetNotes(
            world.loader->ClassifyNotes(RhythmTile::ExternalModule::ContentFromChartTool::GetOriginNotes(chart, bpm)));
        core =
            std::make_shared<RhythmTile::Core::RhythmCore>(std::make_shared<RhythmTile::Core::RhythmConfig>(), notes);

        Engine::Scene& scene = *world.runtime.Scenes().ActiveScene();
        auto& object = scene.CreateObject("Installer");
        // Kept inactive until the modules are added and the flow pointers are set, so nothing on
        // it starts half wired.
        object.SetActive(false);
        auto& installer = object.AddComponent<RhythmTile::Core::RhythmInstaller>(core, true);
        figure = &MakeFigure(scene);
        // Tiles are added in note order, so tiles[i] belongs to notes[i]; Hit and EndHold rely on
        // this.
        for (int i = 0; i < notes->Count(); ++i) {
            auto note = std::static_pointer_cast<NoteData>(notes->notes[i]);
            // Hides the installer's object inside the loop only; the modules added after the loop
            // go on the installer's object again.
            Engine::GameObject& object = scene.CreateObject("Tile");
            // HeldTile and TileSingle are siblings with no common type for the conditional, hence
            // the cast to the base. Every note without the Long flag, swipes and stages included,
            // becomes a TileSingle.
            TileBase& tile = RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Long)
                                 ? static_cast<TileBase&>(object.AddComponent<HeldTile>())
                                 : object.AddComponent<TileSingle>();
            tile.Init(note);
            tiles.push_back(&tile);
        }
        ui = &object.AddComponent<UIGameplayModule>();
        ui->_coreLoopContextFlow = world.flow.get();
        auto& end = object.AddComponent<ProcessingDataAtEndGameModule>();
        end._coreLoopContextFlow = world.flow.get();
        // Strong receives the modules held by shared_ptr, Of the components that the scene owns.
        installer.AddBeforeRhythmModule(RhythmTile::Core::RhythmInstaller::BeforeReference::Strong(world.logic));
        installer.AddAfterRhythmModule(RhythmTile::Core::RhythmInstaller::AfterReference::Strong(state));
        installer.AddAfterRhythmModule(RhythmTile::Core::RhythmInstaller::AfterReference::Strong(world.scoring));
        installer.AddAfterRhythmModule(RhythmTile::Core::RhythmInstaller::AfterReference::Of(*ui));
        installer.AddAfterRhythmModule(RhythmTile::Core::RhythmInstaller::AfterReference::Of(end));
        object.SetActive(true);
        world.Step(3);
        // Forgets the views opened during start-up, so that they do not count as showing when the
        // test begins. They remain in pushed, so a test that uses Count should allow for them.
        world.views->showing.clear();
        world.Step(2);
    }
    GameStats& Stats() const { return world.flow->SongSessionContext()->GetGameStats(); }
    void Start() {
        // Stands in for the player's opening drag; the frame after it lets the modules react.
        ui->OnSwipeTextDragged();
        world.Step();
    }
    // Reports the contact straight to the rules, with no collision involved. The index is not
    // checked and must be that of a note in the chart.
    void Hit(int note, ContactSide side) { world.logic->OnTileContactPlayer(*figure, *tiles[note], side); }
    void Swipe() { world.logic->OnTouchMove(*figure, {0, 1, 0}); }
    /// A beat tick of the held tile, as the board's held tiles announce it.
    void BonusTick() {
        // The event needs a TileLong as its sender, so one is made on first use and then reused.
        // Its object stays inactive, as it serves only as the argument and is not one of the run's
        // tiles.
        if (!ticker) {
            auto& object = world.runtime.Scenes().ActiveScene()->CreateObject("Ticker");
            object.SetActive(false);
            ticker = &object.AddComponent<TileLong>();
        }
        TileLong::OnBonusTimeTriggered.Invoke(*ticker);
    }
    TileLong* ticker = nullptr;
    // Valid only for a note of kind 'L': the cast is unchecked, and the other tiles are not
    // HeldTile objects.
    void EndHold(int note) { static_cast<HeldTile*>(tiles[static_cast<std::size_t>(note)])->Finish(); }
};

}  // namespace Cadenzo::Testing
