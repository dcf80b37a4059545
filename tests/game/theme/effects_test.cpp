/*
 * Drives the note-effect scheduler and the board's visual components in a small running scene,
 * with fakes for the game logic, note lists, scoring and content. The scheduler test ticks its
 * module by hand, while the component tests call the hit, stage and game-end handlers directly and
 * then run frames so that waits and fades advance at 1/60 s a step. The last test sends the game's
 * events through ConnectThemeBoard instead. Objects are created inactive, wired and only then
 * activated, and that order must be kept, because activation is where components may start to use
 * their references. Some events are static and outlive a test.
 */
#include "game/theme/camera_shake.h"
#include "game/theme/game_play_effect_module.h"
#include "game/theme/grid_particle_align.h"
#include "game/theme/simple_spectrum_custom.h"
#include "game/theme/theme_ap_frame_light_fx.h"
#include "game/theme/theme_ap_loader_module.h"
#include "game/theme/theme_board_wiring.h"
#include "game/theme/theme_fx_react.h"
#include "game/theme/theme_spectrum_custom.h"
#include "game/theme/theme_visual_effect.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "game/theme/board_world.h"

namespace Cadenzo {
namespace {

using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

// Takes index, start time, duration and lane, with times in seconds. The param is taken by value
// and moved into the note, and notes that leave it out carry an empty one.
std::shared_ptr<NoteData> Note(int index, float time, float duration, int lane, std::string param = {}) {
    auto note = std::make_shared<NoteData>(index, time, duration, lane);
    note->SetParam(std::move(param));
    return note;
}

/// The game logic and content loader as the scheduler sees them.
class FakeGame final : public RhythmTile::Core::ModuleAfterRhythmInitMono,
                       public IEffectGameLogic,
                       public IEffectNoteSource {
public:
    bool playing = false;
    Engine::Event<float> rewound;
    // Indexed by the numeric value of NoteEffectType, so a type with a value above 5 would read
    // past the end.
    EffectNoteList lists[6];

    bool IsPlaying() const override { return playing; }
    Engine::Event<float>& OnRewindTimeFinished() override { return rewound; }
    const EffectNoteList& EffectNotes(NoteEffectType type) const override { return lists[static_cast<int>(type)]; }
    const std::string& ModuleName() const override { return _name; }
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}
    Engine::Task<> Init(RhythmTile::Core::RhythmCore&) override { co_return; }
    void Shutdown() override {}

private:
    std::string _name = "Fake";
};

// Fills two of the six lists, steps the clock by hand and records the index of each note that
// fires. No frame of the world is run; every step is an explicit Tick.
TEST(EffectScheduler, NotesFireInChartOrderOnlyWhilePlayingAndAgainAfterARewind) {
    Testing::BoardWorld world;
    auto& object = world.Object("Modules");
    auto& game = object.AddComponent<FakeGame>();
    auto& module = object.AddComponent<GamePlayEffectModule>();
    object.SetActive(true);
    // At time 1.5 the first two notes are due and note 5 at 3.0 is not, so its index must never
    // appear in the results.
    game.lists[0] = {Note(1, 1.0f, 0, 6), Note(2, 1.0f, 0, 7), Note(5, 3.0f, 0, 6)};
    // Note 3 is the earliest of all at 0.9, yet it is expected last: list 0 is worked off before
    // list 2, and time order holds only within one list.
    game.lists[2] = {Note(3, 0.9f, 0.3f, 9)};
    const auto ref = RhythmTile::Core::ModuleReference::Of(game);
    // FakeGame implements both interfaces, so one reference serves under both module names.
    module.ModuleRegister("GameCoreLogic", ref);
    module.ModuleRegister("ContentLoaderModule", ref);
    auto core = std::make_shared<RhythmTile::Core::RhythmCore>(
        std::make_shared<RhythmTile::Core::RhythmConfig>(),
        std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>());
    // The result is taken without running a frame, so Init has to finish without waiting for one.
    // The lists are filled beforehand, as the jobs are checked right after it.
    module.Init(*core).Result();
    EXPECT_FALSE(module.Jobs()[1].IsActive()) << "an empty list gives an inactive job";

    std::vector<int> fired;
    GamePlayEffectModule::OnNoteEffectHit.Add(
        [&](NoteEffectType, const NoteData& note) { fired.push_back(note.Index()); }, &module);
    // The clock moves past three notes while play is still off. The tick must leave them pending
    // rather than drop them, since the next tick expects all three.
    core->SetCurrentTime(1.5f);
    module.Tick(0);
    EXPECT_TRUE(fired.empty()) << "nothing fires before play starts";
    game.playing = true;
    module.Tick(0);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), fired) << "jobs in type order, notes of one time in chart order";

    fired.clear();
    game.rewound.Invoke(1.0f);  // the note at exactly the tile's time fires again, the one before it does not
    // The clock still stands at 1.5, so the notes rewound to 1.0 are due again at once. Note 3 at
    // 0.9 lies before the rewind point and stays fired.
    module.Tick(0);
    EXPECT_EQ((std::vector<int>{1, 2}), fired);

    module.Shutdown();
    EXPECT_TRUE(module.Jobs().empty()) << "nothing keeps pointing into the content loader's lists";
    // The event is static and its handler refers to the local vector, so a handler left behind
    // would write into a dead object when a later test raises the event.
    GamePlayEffectModule::OnNoteEffectHit.Clear();
}

/// A board with every effect wired to objects, as the scene builds it.
struct EffectBoard {
    // Builds everything under one inactive root, fills in the references, then activates the root.
    // The callbacks given to the components capture this, so the struct must stay at its address
    // for as long as they can run.
    explicit EffectBoard(Testing::BoardWorld& world) {
        auto& root = world.Object("Effects");
        auto particles = [&](const char* name) {
            auto& o = root.CreateChild(name);
            auto& p = o.AddComponent<Engine::ParticleSystem>();
            // With playing on awake turned off, a system that reports IsPlaying later can only
            // have been started by a handler.
            p.GetSettings().playOnAwake = false;
            return Engine::Handle<Engine::ParticleSystem>(&p);
        };
        auto& spectrum = root.CreateChild("Spectrum");
        allClear = &root.CreateChild("AllClear");
        perfectClear = &root.CreateChild("PerfectClear");
        // Both results start hidden, so an active one shows that the celebration really got that
        // far.
        allClear->SetActive(false);
        perfectClear->SetActive(false);
        swipeVfx = &root.CreateChild("SwipeVFX");
        swipeVfx->SetActive(false);
        // The light is a sibling of the Frame object that controls it, not its child. Destroying
        // the controller therefore leaves the light alive to be examined.
        auto& lightObject = root.CreateChild("FrameLight");
        light = &lightObject.AddComponent<Engine::SpriteRenderer>();

        visual = &root.AddComponent<ThemeVisualEffect>();
        visual->_spectrumEffect = &spectrum;
        visual->_squareFlashSingle = particles("SquareFlashSingle");
        visual->_squareFlashLong = particles("SquareFlashLong");
        visual->_flashLight = particles("FlashLight");
        visual->_flashLightChild1 = particles("FlashLight1");
        visual->_flashLightChild2 = particles("FlashLight2");
        visual->_movingSquareUp = particles("MovingSquareUp");
        visual->_moodChangeStage = particles("MoodChange");
        visual->_allClearEffect = allClear;
        visual->_perfectClearEffect = perfectClear;
        // The flag is read at each call, so a test can switch to duet after the board is built.
        visual->isDuet = [this] { return duet; };
        visual->isAllNotePerfectPlus = [] { return true; };
        visual->gameLogicShutdown = [this] { return gameLogicShutdown.Token(); };

        frame = &root.CreateChild("Frame").AddComponent<ThemeAPFrameLightFX>();
        frame->_frameLightSprd = light;
        react = &root.AddComponent<ThemeFXReact>();
        react->_swipeVFX = swipeVfx;
        // The shake sits on the root itself, so it is the root's transform that moves.
        shake = &root.AddComponent<CameraShake>();
        shake->_shakeMagnitude = 0.05f;
        object = &root;
        root.SetActive(true);
        // Gives the components one frame to start. Nothing above switches the light off, yet the
        // tests rely on it being inactive from here on.
        world.Frames(1);
    }

    Engine::GameObject* object;
    Engine::GameObject *allClear, *perfectClear, *swipeVfx;
    Engine::SpriteRenderer* light;
    ThemeVisualEffect* visual;
    ThemeAPFrameLightFX* frame;
    ThemeFXReact* react;
    CameraShake* shake;
    Engine::CancellationSource gameLogicShutdown;
    bool duet = false;
};

// Calls the handlers one after another on a single board, so the later checks run on state that
// the earlier ones left behind.
TEST(BoardEffects, LightsAnswerTheirNotesWithTheirTimings) {
    Testing::BoardWorld world;
    EffectBoard board(world);

    // A frame-light note of no length: full at once, 0.05 s, then a 0.3 s fade.
    board.frame->OnNoteEffectHit(NoteEffectType::FrameLight, *Note(1, 0, 0, 7));
    EXPECT_FALSE(board.light->GetGameObject().ActiveSelf()) << "the duet lane belongs to the other light";
    board.frame->OnNoteEffectHit(NoteEffectType::FrameLight, *Note(1, 0, 0, 6));
    EXPECT_TRUE(board.light->GetGameObject().ActiveSelf());
    EXPECT_EQ(1.f, board.light->GetColor().a);
    // Twelve frames: 0.05 s at full and about 0.15 s of the 0.3 s fade, which leaves the alpha
    // near one half. The check only asks for a value strictly between the ends.
    world.Seconds(0.2);
    EXPECT_GT(board.light->GetColor().a, 0.f);
    EXPECT_LT(board.light->GetColor().a, 1.f);
    // Brings the total to 0.45 s, past the end of the fade at 0.35 s, when the light's object must
    // be switched off again.
    world.Seconds(0.25);
    EXPECT_FALSE(board.light->GetGameObject().ActiveSelf());

    auto* longFlash = board.visual->_squareFlashLong.Get();
    // The duration picks the system: 0.3 s plays the long flash, and the zero-length note below
    // plays the single one.
    board.visual->OnNoteEffectHit(NoteEffectType::SquareFlash, *Note(2, 0, 0.3f, 9));
    EXPECT_TRUE(longFlash->IsPlaying());
    // The particle lifetime follows the note's length but is held only to a range, from the note's
    // own 0.3 s up to 0.5 s.
    EXPECT_GE(longFlash->GetSettings().lifetime.min, 0.3f);
    EXPECT_LE(longFlash->GetSettings().lifetime.min, 0.5f);
    board.visual->OnNoteEffectHit(NoteEffectType::SquareFlash, *Note(3, 0, 0, 9));
    EXPECT_TRUE(board.visual->_squareFlashSingle->IsPlaying());
    // The note lasts 0.4 s, below the minimum, so the duration is raised to 1. Lane 10 is expected
    // to start the second child system.
    board.visual->OnNoteEffectHit(NoteEffectType::FlashLight, *Note(4, 0, 0.4f, 10));
    EXPECT_EQ(1.f, board.visual->_flashLight->GetSettings().duration) << "a flash light runs at least 1 s";
    EXPECT_TRUE(board.visual->_flashLightChild2->IsPlaying());
    board.visual->OnNoteEffectHit(NoteEffectType::MovingSquare, *Note(5, 0, 0, 8, "x"));
    EXPECT_FALSE(board.visual->_movingSquareUp->IsPlaying()) << "an unknown param plays nothing";

    // Spectrum bars from the first stage on, in single mode only.
    auto& spectrum = *board.visual->_spectrumEffect;
    EXPECT_FALSE(spectrum.ActiveSelf());
    board.visual->OnStageStatsChanged(1);
    EXPECT_TRUE(spectrum.ActiveSelf());
    // Switched off by hand, so that finding it still off after stage 2 proves the duet board did
    // not switch it on.
    spectrum.SetActive(false);
    board.duet = true;
    board.visual->OnStageStatsChanged(2);
    EXPECT_FALSE(spectrum.ActiveSelf());

    // The perfect callback answers true here, so the perfect clear must appear and the all clear
    // must stay hidden. It comes after a short wait, which eight frames (about 0.13 s) cover.
    board.visual->OnGameEnded(true, true);
    world.Frames(8);
    EXPECT_TRUE(board.perfectClear->ActiveSelf());
    EXPECT_FALSE(board.allClear->ActiveSelf());
}

TEST(BoardEffects, TheFrameLightShowsUnseenForAStepWhenTheThemeArrivesUnlessItIsFlashing) {
    Testing::BoardWorld world;
    EffectBoard board(world);
    ASSERT_FALSE(board.light->GetGameObject().ActiveSelf());

    // Raised by hand in place of a real load. The light's object becomes active with alpha 0, so
    // it goes through a step without being seen, and two frames later it is off again.
    ThemeAPLoaderModule::OnThemeUILoaded.Invoke();
    EXPECT_TRUE(board.light->GetGameObject().ActiveSelf());
    EXPECT_EQ(0.f, board.light->GetColor().a);
    world.Frames(2);
    EXPECT_FALSE(board.light->GetGameObject().ActiveSelf());

    // With a flash running, the same event must change nothing. Handling it as above would set the
    // alpha to 0 and switch the light off in the middle of the flash.
    board.frame->OnNoteEffectHit(NoteEffectType::FrameLight, *Note(1, 0, 0, 6));
    ThemeAPLoaderModule::OnThemeUILoaded.Invoke();
    EXPECT_EQ(1.f, board.light->GetColor().a) << "the flash goes on";
    world.Frames(1);
    EXPECT_TRUE(board.light->GetGameObject().ActiveSelf());
}

TEST(BoardEffects, WaitsEndWithTheirOwner) {
    Testing::BoardWorld world;
    EffectBoard board(world);
    // A note of 0.5 s keeps the flash waiting well beyond the single frame that runs before the
    // owners are destroyed.
    board.frame->OnNoteEffectHit(NoteEffectType::FrameLight, *Note(1, 0, 0.5f, 6));
    board.react->OnTileHit(true, true);
    EXPECT_TRUE(board.swipeVfx->ActiveSelf());
    board.visual->OnGameEnded(true, true);
    board.shake->OnTileHit(true);
    world.Frames(1);

    // The whole board goes (the scene ends) while every one of them waits.
    Engine::GameObject* light = &board.light->GetGameObject();
    // The handle lets the last check ask whether the light still exists before reading its state.
    Engine::Handle<Engine::GameObject> lightHandle(light);
    Engine::Destroy(&board.frame->GetGameObject());
    Engine::Destroy(board.react);
    Engine::Destroy(board.visual);
    Engine::Destroy(board.shake);
    // Long enough for every wait to run out. One that survived its owner would show: the flash
    // would switch the light off, the swipe would hide its object and the celebration would reveal
    // a clear object.
    world.Seconds(1.5);
    EXPECT_TRUE(lightHandle && lightHandle->ActiveSelf()) << "the flash did not resume into its dead owner";
    EXPECT_TRUE(board.swipeVfx->ActiveSelf());
    EXPECT_FALSE(board.perfectClear->ActiveSelf());
    EXPECT_FALSE(board.allClear->ActiveSelf());
}

TEST(BoardEffects, TheCelebrationIsAbandonedWhenTheGameLogicShutsDown) {
    Testing::BoardWorld world;
    EffectBoard board(world);
    // Replaces the board's default answer, so the all clear is the result that would appear, and
    // the one to check.
    board.visual->isAllNotePerfectPlus = [] { return false; };
    board.visual->OnGameEnded(true, false);
    board.visual->OnGameEnded(true, true);
    // Cancelled before any frame has run, while the celebration is still waiting. The 0.5 s that
    // follow are more than the wait needs.
    board.gameLogicShutdown.Cancel();
    world.Seconds(0.5);
    EXPECT_FALSE(board.allClear->ActiveSelf());
}

// Checks that a weak hit does nothing, that a second strong hit continues from the current offset,
// and that the camera comes to rest at its starting height.
TEST(BoardEffects, AStrongHitDipsTheCameraAndARepeatStartsFromWhereItIs) {
    Testing::BoardWorld world;
    EffectBoard board(world);
    auto& t = board.shake->GetTransform();
    board.shake->OnTileHit(false);
    EXPECT_FALSE(board.shake->IsShaking());
    board.shake->OnTileHit(true);
    world.Frames(4);
    const float dipped = t.LocalPosition().y;
    EXPECT_LT(dipped, 0.f);
    board.shake->OnTileHit(true);
    world.Frames(1);
    // A repeat that restarted from the rest position would jump back up towards 0 here. The small
    // tolerance only absorbs rounding.
    EXPECT_LE(t.LocalPosition().y, dipped + 1e-4f);
    world.Seconds(0.5);
    // Taking the dipped position as the new rest height on the second hit would leave the camera
    // below 0 for good.
    EXPECT_NEAR(0.f, t.LocalPosition().y, 1e-5f);
}

TEST(BoardEffects, GridAndSpectrumLayout) {
    Testing::BoardWorld world;
    auto& grid = world.Object("Grid");
    auto& align = grid.AddComponent<GridParticleAlign>();
    // Seven squares fill the first row, so the eighth, at index 7, is the one that opens the
    // second.
    for (int i = 0; i < 8; ++i) grid.CreateChild("Square");
    grid.SetActive(true);
    align.Align();
    // Child 0 minus child 1 is positive, so x falls as the index rises. Half of the 0.754 step
    // gives the 0.377 offset between rows.
    EXPECT_NEAR(0.754f, grid.Child(0).GetTransform().LocalPosition().x - grid.Child(1).GetTransform().LocalPosition().x,
                1e-5f);
    // The eighth square starts a second row, half a step right of the first row's first square.
    EXPECT_NEAR(0.377f, grid.Child(7).GetTransform().LocalPosition().x - grid.Child(0).GetTransform().LocalPosition().x,
                1e-5f);

    // Rounds to the nearest power and takes a tie upwards: 768 lies midway between 512 and 1024
    // and gives 1024, while 40 is closer to 32 than to 64. Zero and negatives give 1, and the
    // largest int gives 2^30 because 2^31 does not fit.
    for (auto [in, out] : {std::pair{1000, 1024},
                           {700, 512},
                           {768, 1024},
                           {48, 64},
                           {40, 32},
                           {0, 1},
                           {-5, 1},
                           {std::numeric_limits<int>::max(), 1 << 30}})
        EXPECT_EQ(out, AudioSpectrumVisualizer::RoundToPowerOfTwo(in)) << in;

    auto& row = world.Object("Spectrum");
    auto& spectrum = row.AddComponent<ThemeSpectrumCustom>();
    spectrum.barAmount = 5;
    spectrum.barXSpacing = 1;
    // Called for each bar with the row as parent. It must return the SpectrumElement of a bar that
    // already has its look and its beat particles as children.
    spectrum.barPrefab = [](Engine::GameObject& parent) -> SpectrumElement& {
        auto& bar = parent.CreateChild("Bar");
        bar.CreateChild("Look").AddComponent<Engine::SpriteRenderer>();
        auto& beat = bar.CreateChild("Beat").AddComponent<Engine::ParticleSystem>();
        beat.GetSettings().playOnAwake = false;
        return bar.AddComponent<SpectrumElement>();
    };
    row.SetActive(true);
    spectrum.RebuildSpectrum();
    ASSERT_EQ(5u, spectrum.Bars().size());
    // With a spacing of 1 the bars stand 2 apart, starting at minus the bar count. The row runs
    // from -5 to 3 and is therefore centred on -1, not 0.
    const float xs[] = {-5, -3, -1, 1, 3};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(xs[i], spectrum.Bars()[i]->GetTransform().LocalPosition().x);
    // The particle duration is two beats: 2 * 60 / 90 = 1.3333 s here and 2 * 60 / 120 = 1 s
    // below.
    spectrum.SetTempo(90);
    EXPECT_NEAR(1.3333f, spectrum.Bars()[0]->ParticleSystem()->GetSettings().duration, 1e-3f);
    spectrum.SetTempo(120);
    EXPECT_FLOAT_EQ(1.f, spectrum.Bars()[4]->ParticleSystem()->GetSettings().duration);
}

// Image bars: the rebuild keeps the sample count it rounded, small counts included, and collects each bar's image.
TEST(BoardEffects, ImageSpectrumRebuildRoundsTheSampleCountToTheNearestPowerOfTwo) {
    Testing::BoardWorld world;
    auto& row = world.Object("ImageSpectrum");
    auto& spectrum = row.AddComponent<SimpleSpectrumCustom>();
    spectrum.barAmount = 4;
    spectrum.barPrefab = [](Engine::GameObject& parent) -> SpectrumElement& {
        auto& bar = parent.CreateChild("Bar");
        bar.CreateChild("Look").AddComponent<Engine::Image>();
        return bar.AddComponent<SpectrumElement>();
    };
    row.SetActive(true);
    // One component is rebuilt four times. The image count must stay at 4 each time, so a rebuild
    // has to replace the collected images rather than append to them.
    for (auto [in, out] : {std::pair{40, 32}, {48, 64}, {1000, 1024}, {0, 1}}) {
        spectrum.sampleCount = in;
        spectrum.RebuildSpectrum();
        EXPECT_EQ(out, spectrum.sampleCount) << in;
        EXPECT_EQ(4u, spectrum.images.size()) << in;
    }
    // The last rebuild left a sample count of 1, so these frames run the component at the smallest
    // size.
    world.Frames(2);
}

/// The game's side of the wiring, as small as the board needs it.
enum class FakeTileState { Inited, Ended };
// The fakes derive from no game type. ConnectThemeBoard accepts them for their member names and
// event signatures, so a change to either has to be repeated here.
struct FakeTile {
    std::shared_ptr<NoteData> note;
    // The same state that the wiring test passes to ConnectThemeBoard, so a default tile counts as
    // ended.
    FakeTileState state = FakeTileState::Ended;
    const std::shared_ptr<NoteData>& GetNoteData() const { return note; }
    FakeTileState GetTileState() const { return state; }
};
struct FakeLogic {
    Engine::Event<int&, FakeTile&, int> OnTileHit;
    Engine::Event<NoteData*, bool, bool> OnGameEndedEvt;
    Engine::CancellationSource shutdown;
    Engine::CancellationToken ShutdownCancellationToken() const { return shutdown.Token(); }
};
struct FakeScoring {
    bool perfect = false;
    bool IsAllNotePerfectPlus() const { return perfect; }
};
struct FakeContent {
    float tempo = 0;
};

// Raises each game event once with the board alive and again after it is destroyed. The logic and
// both events outlive the board, so a handler left bound would call into dead components.
TEST(ThemeBoardWiring, TheGamesEventsReachTheBoardUntilItGoes) {
    Testing::BoardWorld world;
    auto logic = std::make_shared<FakeLogic>();
    auto scoring = std::make_shared<FakeScoring>();
    Engine::Event<int> stageChanged;
    Engine::Event<const FakeContent&> contentLoaded;
    auto& parent = world.Object("Scene");
    ThemeBoard board = BuildThemeBoard(parent, {});
    // The camera hangs under the same parent, so destroying the parent takes the shake away along
    // with the board.
    auto& rig = parent.CreateChild("Camera");
    CameraShake& shake = AddCameraShake(rig, 0.05f);
    parent.SetActive(true);
    world.Frames(1);
    ConnectThemeBoard(
        board, logic, std::shared_ptr<const FakeScoring>(scoring), [] { return false; }, stageChanged, contentLoaded,
        FakeTileState::Ended, &shake);

    int player = 0;
    auto stageTile = Note(1, 0, 0, 0);
    // Several flags on one note let a single hit set off the mood change, the swipe effect and the
    // camera shake together.
    stageTile->SetNoteType(NoteType::Single | NoteType::Stage | NoteType::Strong | NoteType::Swipe);
    FakeTile tile{stageTile};
    logic->OnTileHit.Invoke(player, tile, 0);
    EXPECT_TRUE(board.visualEffect->_moodChangeStage->IsPlaying());
    EXPECT_TRUE(board.fxReact->_swipeVFX->ActiveSelf());
    EXPECT_TRUE(shake.IsShaking());
    stageChanged.Invoke(1);
    EXPECT_TRUE(board.visualEffect->_spectrumEffect->ActiveSelf());
    contentLoaded.Invoke(FakeContent{120});
    EXPECT_EQ(22u, board.visualEffect->spectrumLeft->Bars().size());

    // The ended event comes without a note, so its handler must not read one. Scoring answers
    // false for perfect, which selects the all clear.
    logic->OnGameEndedEvt.Invoke(nullptr, true, true);
    world.Seconds(0.2);
    EXPECT_TRUE(board.visualEffect->_allClearEffect->ActiveSelf());

    Engine::Destroy(&parent);
    // Runs a frame so that the destruction takes effect before the events are raised again.
    world.Frames(1);
    logic->OnTileHit.Invoke(player, tile, 0);  // the board is gone: nobody answers
    logic->OnGameEndedEvt.Invoke(nullptr, true, true);
    stageChanged.Invoke(2);
    // Quiet handlers would not be enough: an empty event shows that the subscription itself was
    // removed.
    EXPECT_TRUE(logic->OnTileHit.IsEmpty());
}

}  // namespace
}  // namespace Cadenzo
