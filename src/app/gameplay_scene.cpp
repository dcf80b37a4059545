#include "app/gameplay_scene.h"

#include "app/main_camera.h"
#include "app/scene_links.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "game/board/board_geometry.h"
#include "game/board/board_sorting.h"
#include "game/board/board_templates.h"
#include "game/board/bottom_game_check_death.h"
#include "game/board/hud/game_heart_group_ui.h"
#include "game/board/hud/hud_run.h"
#include "game/board/hud/in_game_hud.h"
#include "game/board/hud/progressbar_multipler.h"
#include "game/board/hud/wow_text_ui.h"
#include "game/board/player_controller.h"
#include "game/board/player_touch_pad.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_templates.h"
#include "game/catalogue/skin_data.h"
#include "game/figure/player_view.h"
#include "game/figure/skin_table_catalogue.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/event_system_handler.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/analytic_event_module.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/game_mode_control_module.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/player_animation_wiring.h"
#include "game/gameplay/player_input_module.h"
#include "game/gameplay/processing_data_at_end_game_module.h"
#include "game/gameplay/score_caculator_module.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/trial_popup_data.h"
#include "game/progression/song_data.h"
#include "game/sound/gp_audio_setting.h"
#include "game/style/fonts.h"
#include "game/style/widgets.h"
#include "game/theme/game_play_effect_module.h"
#include "game/theme/theme_ap_loader_module.h"
#include "game/theme/theme_board.h"
#include "game/theme/theme_board_wiring.h"
#include "kit/layout/node.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/module/audio_rhythm_module.h"
#include "rhythm/module/game_state_control_module.h"
#include "rhythm/module/view_module.h"
#include "screens/session/ui_revive.h"

#include <algorithm>

namespace Cadenzo {

using RhythmTile::Core::RhythmInstaller;

namespace {
/// The screen the board and the in-song screen are laid out for.
constexpr float kReferenceAspect = 9.f / 16.f;
/// The in-song screen's canvas units per world unit: its 1920 units high over the camera's ten.
constexpr float kCanvasUnitsPerWorldUnit = 192;
/// The board frame's width on the reference screen, world units.
constexpr float kFrameReferenceWidth = 4.4f;
}  // namespace

std::shared_ptr<RhythmTile::Core::RhythmConfig> GameplayTrack(float figureLineY) {
    auto config = std::make_shared<RhythmTile::Core::RhythmConfig>();
    config->plane = RhythmTile::Core::Plane::XY_Vert;
    config->useCustomLanePos = true;
    config->coner.left = -1.6f;
    config->coner.right = 1.6f;
    config->coner.top = 5.5f;
    config->coner.bottom = -6.5f;
    config->coner.rhythmCentroid = (figureLineY - config->coner.bottom) / (config->coner.top - config->coner.bottom);
    return config;
}

RhythmInstaller& AddRhythmInstaller(Engine::Scene& scene, Engine::GameObject& track, float figureLineY) {
    auto& installerObject = scene.CreateObject("RhythmInstaller");
    installerObject.SetActive(false);
    auto core = std::make_shared<RhythmTile::Core::RhythmCore>(
        GameplayTrack(figureLineY), std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>());
    auto& installer = installerObject.AddComponent<RhythmInstaller>(core, true);
    installer.SetRoot(&track);
    return installer;
}

void AddTouchPads(PlayerInputModule& input, Engine::GameObject& board, PlayerController& player1,
                  PlayerController& player2, bool duet, const Engine::Bounds2D& area) {
    if (!duet) {
        input._playerTouchPads.emplace_back(&BoardTemplates::TouchPad(board, player1, area));
        return;
    }
    const float middle = area.Center().x;
    input._playerTouchPads.emplace_back(&BoardTemplates::TouchPad(board, player1, {area.min, {middle, area.max.y}}));
    input._playerTouchPads.emplace_back(&BoardTemplates::TouchPad(board, player2, {{middle, area.min.y}, area.max}));
}

std::shared_ptr<GameplayAssets> GameplayAssets::Create() {
    auto assets = std::make_shared<GameplayAssets>();
    assets->modeConfig = GameModeConfig::Load();
    assets->contentLoader = std::make_shared<ContentLoaderModule>();
    assets->flow = std::make_shared<CoreLoopContextFlow>(assets->contentLoader, kGameplaySceneName, kHomeSceneName);
    assets->contentLoader->SetFlow(assets->flow.get());
    // The start-up runner registers the flow as the instance (GameServiceInit), once.
    assets->alignment = std::make_shared<AlignResolutionModule>(assets->flow.get(), glm::vec2(1080, 1920));
    assets->coreLogic = std::make_shared<GameCoreLogic>(assets->modeConfig, assets->flow.get());
    assets->view = std::make_shared<RhythmTile::Module::ViewModule>();
    assets->themeView = TileTemplates::MakeThemeViewModule();
    // The run is dressed by its session's theme and skin; the loader's pictures outlive the scene.
    assets->themeLoader = std::make_shared<ThemeAPLoaderModule>();
    assets->themeLoader->runIds = [flow = std::weak_ptr<CoreLoopContextFlow>(assets->flow)] {
        ThemeRunIds ids;
        auto current = flow.lock();
        if (const auto* session = current ? current->SongSessionContext() : nullptr) {
            const GameMeta& meta = session->GetGameMeta();
            if (!meta.ThemeId().empty()) ids.themeId = meta.ThemeId();
            ids.skinId = meta.SkinId();
            ids.gameMode = session->GetGameMode();
        }
        return ids;
    };
    assets->themeLoader->skinCatalogue =
        std::make_shared<SkinTableCatalogue<SkinData>>([]() -> const SkinData& { return SkinData::Instance(); });
    auto scoreConfig = ScoreModeConfig::Load();
    ScoreModeConfig::SetInstance(scoreConfig);
    assets->scoring = std::make_shared<ScoreCaculatorModule>(scoreConfig, assets->flow.get());
    // A song cell's play button, after the unlock, starts the run here.
    SongData::SetSessionStarter([flow = std::weak_ptr<CoreLoopContextFlow>(assets->flow)](
                                    const SongConfig& song, GameMode mode, const SongPlayRequest& request) {
        auto current = flow.lock();
        SongSessionContext* session = current ? current->PlaySong(CatalogueSong::Of(&song), mode) : nullptr;
        if (!session) return false;
        session->GetGameMeta().SetFromRecommendedSongListResult(request.placement == "result");
        session->GetGameMeta().SetHasRWInSession(request.isRW);
        AnalyticPlayValues::SongPlayType = request.placement;
        AnalyticPlayValues::SongOrder = request.order;
        return true;
    });
    // The trial-song popup's offer plays its locked song once, in single mode under the trial rule.
    TrialPopupData::Starter() = [flow = std::weak_ptr<CoreLoopContextFlow>(assets->flow)](const SongConfig& song) {
        auto current = flow.lock();
        SongSessionContext* session = current ? current->PlaySong(CatalogueSong::Of(&song), GameMode::Single) : nullptr;
        if (!session) return;
        session->SetGameRule(GameRule::TrialSong);
        AnalyticPlayValues::SongPlayType = "trial";
        AnalyticPlayValues::SongOrder = -1;
    };
    return assets;
}

void RegisterGameplayScene(Engine::SceneManager& scenes, std::shared_ptr<GameplayAssets> assets) {
    scenes.Register(kGameplaySceneName, [assets = std::move(assets)](Engine::Scene& scene) {
        Engine::Camera& mainCamera = AddMainCamera(scene);
        Engine::GameObject& cameraObject = mainCamera.GetGameObject();
        // What the revive offer lifts above the screens (the figures) is drawn by an overlay of the main camera,
        // after the screen layer; it shakes with the main camera as its child.
        const std::uint32_t overScreens = 1u << PlayerView::OverScreensLayer();
        mainCamera.SetCullingMask(mainCamera.CullingMask() & ~overScreens);
        auto& overCamera = cameraObject.CreateChild("OverScreensCamera").AddComponent<Engine::Camera>();
        overCamera.SetOrthographicSize(mainCamera.OrthographicSize());
        overCamera.SetRenderType(Engine::CameraRenderType::Overlay);
        overCamera.SetCullingMask(overScreens);
        mainCamera.Stack().push_back(&overCamera);
        CameraShake& shake = AddCameraShake(cameraObject, BoardGeometry::Shared().cameraShake);

        // The scene's own event system: the flow switches the screen layer's off during a run.
        auto& events = scene.CreateObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<EventSystemHandler>();

        auto& track = scene.CreateObject("Track");
        auto& board = scene.CreateObject("Board");
        const BoardGeometry& geometry = assets->geometry;
        const auto playedMode = [flow = assets->flow.get()] {
            const SongSessionContext* session = flow->SongSessionContext();
            return session ? session->GetGameMode() : GameMode::Single;
        };
        const bool duet = playedMode() == GameMode::Duet;

        // The themed board behind the track: pictures, frame lights, spectrum bars and the light effects.
        auto stageCount = std::make_shared<int>(0);
        GameStats::OnStageStatsChanged.Add([stageCount](int s) { *stageCount = s; }, &board);
        ThemeBoardOptions themeOptions;
        themeOptions.loader = assets->themeLoader;
        themeOptions.currentStage = [stageCount] { return *stageCount; };
        themeOptions.stageChanged = &GameStats::OnStageStatsChanged;
        themeOptions.figureLineY = geometry.figureLineY;
        // Behind the tiles, whatever order the tiles have counted down to; the score row and the celebration over.
        themeOptions.sortingLayer = BoardSorting::Background;
        themeOptions.overSortingLayer = BoardSorting::BoardOver;
        // The camera shows ten units high, so the view's width follows the screen. The frame is laid out for 9:16;
        // another screen shape widens or narrows it with the lanes (its resizers do, once the alignment module has
        // measured the screen), and its top leaves room for the score, bar and stage rows.
        const glm::vec2 render = Engine::Canvas::RenderSize();
        const float aspect = render.y > 0 ? render.x / render.y : kReferenceAspect;
        themeOptions.viewSize = {10 * aspect, 10};
        themeOptions.viewBackground = mainCamera.Background();
        const float frameScale = aspect / kReferenceAspect;
        themeOptions.frameReferenceWidth = kFrameReferenceWidth;
        themeOptions.frameSize = {kFrameReferenceWidth * frameScale, 7.9f};
        themeOptions.frameCentre = {0, -0.45f};
        themeOptions.resolution = RhythmTile::Core::InterfaceReference<IResolutionScale>::Weak(assets->alignment);
        // In duet the frame is one around each figure's lanes, spread by the duet ratio as the lane groups are.
        themeOptions.duet = duet;
        themeOptions.duetFrameDistanceBase = assets->modeConfig->_duetFrameDistanceBase;
        ThemeBoard themeBoard = BuildThemeBoard(scene.CreateObject("ThemeBoard"), themeOptions);
        ConnectThemeBoard(
            themeBoard, assets->coreLogic, std::shared_ptr<const ScoreCaculatorModule>(assets->scoring),
            [duet] { return duet; }, GameStats::OnStageStatsChanged, ContentLoaderModule::OnContentLoaded,
            TileState::Ended, &shake);
        const auto logic = RhythmTile::Core::InterfaceReference<IBoardGameLogic>::Weak(assets->coreLogic);
        const auto alignment = RhythmTile::Core::InterfaceReference<IResolutionScale>::Weak(assets->alignment);
        // Both figures stand in one group, which the mode puts on the track's figure line once installed; it shows
        // the second figure in duet only and sets their corners.
        Engine::GameObject& players = BoardTemplates::PlayerGroup(board, geometry);
        PlayerController& player1 = BoardTemplates::Figure(players, geometry, 1, 0.f, logic, alignment);
        PlayerController& player2 = BoardTemplates::Figure(players, geometry, 2, 0.f, logic, alignment);
        BottomGameCheckDeath& missSensor = BoardTemplates::MissSensor(board, geometry, logic, alignment);
        // The judgement of every scored hit, right of centre and above the figures' line; it narrows with the
        // frame, and even at its swell it keeps clear of the frame's right edge.
        const float wordSize = 2.f * frameScale;
        const float wordX = themeOptions.frameSize.x / 2 - 0.25f - WowTextUI::HalfWidthAtSwell(wordSize);
        WowTextUI::Build(board, RhythmTile::Core::InterfaceReference<ScoreCaculatorModule>::Weak(assets->scoring),
                         BoardSorting::Effect, wordSize)
            .GetTransform()
            .SetLocalPosition({wordX, geometry.figureLineY + 1.7f, 0});
        for (PlayerController* figure : {&player1, &player2})
            ConnectPlayerAnimation(*figure, assets->coreLogic, assets->themeView, playedMode,
                                   UIRevive::OnCountDownChanged());

        RhythmInstaller& installer = AddRhythmInstaller(scene, track, geometry.figureLineY);
        Engine::GameObject& installerObject = installer.GetGameObject();

        auto& mode = installerObject.AddComponent<GameModeControlModule>();
        mode._gameModeConfig = assets->modeConfig;
        mode._coreLoopContextFlow = assets->flow.get();
        mode._alignResolutionModule = assets->alignment;
        mode._playerGroup = &players;
        mode.player1 = &player1;
        mode.player2 = &player2;

        auto state = std::make_shared<RhythmTile::Module::GameStateControlModule>();
        auto& audio = installerObject.AddComponent<RhythmTile::Module::AudioRhythmModule>();
        auto& songSource = installerObject.AddComponent<Engine::AudioSource>();
        // The song does not go through the mixer: the music switch silences its source here.
        auto& audioSetting = installerObject.AddComponent<GPAudioSetting>();
        audioSetting._audioSource = &songSource;
        audioSetting._audioRhythmModule = &audio;
        auto& input = installerObject.AddComponent<PlayerInputModule>();
        input.touchLayer = Engine::Physics2D::GetMask({BoardTemplates::TOUCH_LAYER});
        // Touch pads cover the whole screen: one in single mode, the two halves in duet.
        constexpr float kHalfWidth = 6.f, kHalfHeight = 6.f;
        AddTouchPads(input, board, player1, player2, duet, {{-kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight}});
        auto& end = installerObject.AddComponent<ProcessingDataAtEndGameModule>();
        end._coreLoopContextFlow = assets->flow.get();
        auto& analytics = installerObject.AddComponent<AnalyticEventModule>();
        analytics._coreLoopContextFlow = assets->flow.get();
        auto& effects = installerObject.AddComponent<GamePlayEffectModule>();
        auto& ui = installerObject.AddComponent<UIGameplayModule>();
        ui._coreLoopContextFlow = assets->flow.get();
        // The in-song screen: score and stage on top, the board's hearts, multiplier bar, streak and hand.
        // It lives on the screen layer, which the UI camera draws over the track, and goes with this scene.
        auto& hudObject = Engine::SceneManager::Current()->Persistent().CreateObject("InSongHud");
        installerObject.AddComponent<DestroyWithScene>().target = &hudObject;
        // Matched to the height, as the camera is: one world unit is always kCanvasUnitsPerWorldUnit.
        hudObject.AddComponent<Engine::Canvas>().matchWidthOrHeight = 1;
        Engine::Stretch(hudObject);
        const InGameHud hud =
            InGameHud::Build(hudObject, FlowRun(assets->flow.get()),
                             RhythmTile::Core::InterfaceReference<ScoreCaculatorModule>::Weak(assets->scoring));
        // The score on the board's score panel, the stage just above the frame.
        const glm::vec2 discAt = PauseDiscCentre(themeOptions);
        const glm::vec2 disc = discAt * kCanvasUnitsPerWorldUnit;
        const float topRow = (5 - discAt.y) * kCanvasUnitsPerWorldUnit;
        Engine::GameObject& score =
            Style::Label("Score", "0", Style::Title()).Top(topRow - 60).Size(800, 120).Build(hudObject);
        Engine::GameObject& stage =
            Style::Label("Stage", "INTRO", Style::Caption()).Top(235).Size(600, 50).Build(hudObject);
        // The pause control over the themed board's pause disc, the same size.
        Engine::GameObject& pause = Style::RoundButton("Pause", "icon_pause", kPauseDiscSize * kCanvasUnitsPerWorldUnit,
                                                       Style::Raised.WithAlpha(0.9f))
                                        .At(GameKit::Layout::Anchor::Top)
                                        .Pivot(0.5f, 0.5f)
                                        .Offset(disc.x, -topRow)
                                        .OnClick([module = Engine::Handle<UIGameplayModule>(&ui)] {
                                            if (auto* m = module.Get()) m->PauseGame();
                                        })
                                        .Build(hudObject);
        ui._pauseButtonObj = &pause;
        ui._pauseDiscObj = themeBoard.root ? themeBoard.root->Find("PauseButton") : nullptr;
        ui._handTipGroup = hud.handGroup;
        ui._handSingle = hud.handSingle;
        ui._handDual = hud.handDual;
        ui._bottomDeath = &missSensor.GetGameObject();
        // The hint lies on the screen canvas, whose centre is the board's origin.
        ui.placeHandTipGroup = [](Engine::GameObject& group, float worldY) {
            group.GetTransform().EnsureRect().anchoredPosition.y = worldY * kCanvasUnitsPerWorldUnit;
            group.GetTransform().Invalidate();
        };
        ui._scoreTextMesh = score.GetComponent<Engine::Label>();
        ui._stageTextMesh = stage.GetComponent<Engine::Label>();
        ui.initHeartGroup = [hearts = Engine::Handle<GameHeartGroupUI>(hud.hearts)](GameMeta& meta) {
            if (auto* row = hearts.Get()) row->Init(meta.HeartCount());
        };
        ui.initMultiplierBar = [bar = Engine::Handle<ProgressbarMultipler>(hud.multiplier)] {
            if (auto* multiplier = bar.Get()) multiplier->Init();
        };

        auto& hint = scene.CreateObject("StartHint");
        auto& startHint = hint.AddComponent<StartHint>();
        startHint.SetModule(ui);
        startHint.SetPicture(*hud.handGroup);
        ui._swipeTextHint = &hint;

        // Before the core: alignment first, then content, rules, the theme's pictures, the views and the mode.
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(assets->alignment));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(assets->contentLoader));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(assets->coreLogic));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(assets->themeLoader));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(assets->view));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(assets->themeView));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Of(mode));
        // After the core: state, audio, input, score, processing, the in-song flow.
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Strong(state));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(audio));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(input));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Strong(assets->scoring));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(end));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(ui));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(analytics));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(effects));
        installerObject.SetActive(true);
    });
}

}  // namespace Cadenzo
