/*
 * Registers one scene builder under the router's calibration name. Each load assembles a small
 * playable board: a camera, a track, two figures, a miss sensor, touch pads and the rhythm
 * installer. The flow supplies the game mode, and one controller serves both the board and the
 * control screen. The screen itself is created in the persistent scene and tied to this scene's
 * lifetime by a helper component. Modules are handed to the installer in order, and its object is
 * switched on as the last step, when everything it refers to has been filled in.
 */
#include "app/touch_sensitivity_scene.h"

#include "app/gameplay_scene.h"
#include "app/main_camera.h"
#include "app/scene_links.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/board/board_geometry.h"
#include "game/board/board_templates.h"
#include "game/board/player_controller.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_templates.h"
#include "game/calibration/content_touch_sensitivity_loader.h"
#include "game/calibration/touch_sensitivity_controller.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/calibration/touch_sensitivity_scene_mode.h"
#include "game/figure/player_skin_catalogue.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/player_input_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_profile.h"
#include "game/style/canvas_fit.h"
#include "game/theme/player_skin_slot.h"
#include "kit/layout/node.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/module/game_state_control_module.h"
#include "rhythm/module/view_module.h"
#include "screens/session/touch_sensitivity_ui_module_layout.h"

namespace Cadenzo {

using RhythmTile::Core::RhythmInstaller;

namespace {
/// The camera looks 1.5 units lower than a song's, so that the track clears the controls at the bottom.
constexpr float kCameraY = -1.5f;
/// Drags count only above the controls' panel (world units).
constexpr float kTouchBottom = -3.5f;

// A chart that cannot be loaded becomes an empty string, so the scene is still built and the
// loader receives empty text.
std::string Chart(const char* path) { return Engine::Resources::LoadText(path).value_or(std::string()); }

/// Dresses the scene's figures in the player's equipped skin, as a song dresses its own.
class FigureSkin final : public Engine::Component {
public:
    // May be null, in which case Dress uses the default view. The figures are held as handles
    // because the skin load can outlast them.
    std::shared_ptr<const IPlayerSkinCatalogue> skins;
    std::vector<Engine::Handle<PlayerController>> figures;

protected:
    // Start cannot wait for a coroutine, so the load runs detached and the figures get their skin
    // whenever it ends.
    void Start() override { Dress().Forget(); }

private:
    // Fills a slot with either the catalogue's skin or the default view, then passes that one slot
    // to each figure. The slot is a member and not a local because the figures receive a raw
    // pointer, which has to stay valid after this coroutine has finished.
    Engine::Task<> Dress() {
        _slot = std::make_shared<PlayerSkinSlot>();
        if (skins) {
            const auto& equipped = UserDataProfile::Instance().GetEquippedData().skinId;
            // No equipped skin and an equipped id that the catalogue does not know both leave this
            // empty, and both end in the default skin.
            const auto look = equipped ? skins->GetSkin(*equipped) : std::nullopt;
            _slot->playerSkinConfig = look ? *look : skins->GetSkinDefault();
            co_await _slot->LoadPlayerSkin(*skins);
        } else {
            _slot->playerViewAsset = PlayerController::DefaultView();
        }
        // With a catalogue this runs after the await, so each handle is resolved only now and a
        // figure destroyed during the load is skipped.
        for (const auto& figure : figures)
            if (PlayerController* f = figure.Get()) f->OnPlayerSkinSlotLoaded(_slot.get());
    }
    std::shared_ptr<PlayerSkinSlot> _slot;
};
}  // namespace

// Call it once the flow and the configuration exist: the apply callback is set at once, while the
// scene's own objects are created only when the scene loads.
void RegisterTouchSensitivityScene(Engine::SceneManager& scenes, const std::shared_ptr<GameModeConfig>& modeConfig,
                                   const std::shared_ptr<const IPlayerSkinCatalogue>& skins,
                                   const std::shared_ptr<TouchSensitivityFlow>& flow) {
    // The callback holds the configuration weakly, so the flow does not prolong its life; if the
    // configuration is gone, applying does nothing.
    flow->applyTouchConfig = [config = std::weak_ptr<GameModeConfig>(modeConfig)] {
        if (auto held = config.lock()) held->ApplyTouchConfig();
    };
    // The builder owns shares of its three captures for as long as it stays registered. It runs
    // per load, so a new visit starts with new modules and a new controller.
    scenes.Register(GameUIManager::kTouchSensitivityScene, [modeConfig, skins, flow](Engine::Scene& scene) {
        // Read once per load, so the mode has to be set in the flow before the scene is loaded.
        // The touch pads below are laid out for this value, whereas the alignment module asks the
        // flow again through its callback.
        const bool duet = flow->GetGameMode() == GameMode::Duet;
        Engine::Camera& camera = AddMainCamera(scene, kCameraY);
        // Over a paused song, this scene draws after (and over) the song's camera.
        camera.SetDepth(10);

        auto alignment = std::make_shared<AlignResolutionModule>(nullptr, glm::vec2(1080, 1920));
        alignment->SetModeSource([flow] { return flow->GetGameMode(); });
        auto controller = std::make_shared<TouchSensitivityController>(modeConfig, flow);
        auto view = std::make_shared<RhythmTile::Module::ViewModule>();
        auto themeView = TileTemplates::MakeThemeViewModule();
        auto state = std::make_shared<RhythmTile::Module::GameStateControlModule>();

        auto& track = scene.CreateObject("Track");
        auto& board = scene.CreateObject("Board");
        const BoardGeometry& geometry = BoardGeometry::Shared();
        // The figures, the sensor, the screen and the installer all receive this same controller;
        // separate instances would each hold their own state.
        const auto logic = RhythmTile::Core::InterfaceReference<IBoardGameLogic>::Strong(controller);
        const auto scale = RhythmTile::Core::InterfaceReference<IResolutionScale>::Strong(alignment);
        Engine::GameObject& players = BoardTemplates::PlayerGroup(board, geometry);
        PlayerController& player1 = BoardTemplates::Figure(players, geometry, 1, 0.f, logic, scale);
        PlayerController& player2 = BoardTemplates::Figure(players, geometry, 2, 0.f, logic, scale);
        BoardTemplates::MissSensor(board, geometry, logic, scale);
        auto& dress = board.AddComponent<FigureSkin>();
        dress.skins = skins;
        dress.figures = {&player1, &player2};

        RhythmInstaller& installer = AddRhythmInstaller(scene, track, geometry.figureLineY);
        Engine::GameObject& installerObject = installer.GetGameObject();

        auto& content = installerObject.AddComponent<ContentTouchSensitivityLoader>();
        content._touchSensitivityFlow = flow;
        // Both charts are read whatever the mode, and the loader gets the flow along with them.
        content._contentSingle = Chart("Calibration/touch_single");
        content._contentDuet = Chart("Calibration/touch_duet");

        auto& mode = installerObject.AddComponent<TouchSensitivitySceneMode>();
        mode._gameModeConfig = modeConfig;
        mode._alignResolutionModule = alignment;
        mode._playerGroup = &players;
        mode.player1 = &player1;
        mode.player2 = &player2;
        mode._touchSensitivityFlow = flow;
        mode._gameCam = &camera;

        auto& input = installerObject.AddComponent<PlayerInputModule>();
        input.touchLayer = Engine::Physics2D::GetMask({BoardTemplates::TOUCH_LAYER});
        constexpr float kHalfWidth = 6.f, kTop = 6.f;
        // The pads cover x from -6 to 6 and y from -3.5 to 6, an area 12 units wide and 9.5 high.
        // A touch at y = -4 is below it, on the controls' panel.
        AddTouchPads(input, board, player1, player2, duet, {{-kHalfWidth, kTouchBottom}, {kHalfWidth, kTop}});

        // The scene's screen lives on the screen layer, drawn by the UI camera over this scene's, and goes with it.
        // A song's screen under it stays hidden meanwhile.
        Engine::Scene& persistent = Engine::SceneManager::Current()->Persistent();
        // The object is absent when no song screen exists, for instance when calibration is opened
        // from home, and then there is nothing to hide.
        if (Engine::GameObject* hud = persistent.Find("InSongHud"))
            installerObject.AddComponent<HideWhileScene>().target = hud;
        auto& uiObject = persistent.CreateObject("TouchSensitivityScreen");
        // The screen object belongs to the persistent scene, so without this link each visit would
        // leave one more of them behind.
        installerObject.AddComponent<DestroyWithScene>().target = &uiObject;
        uiObject.AddComponent<Engine::Canvas>();
        uiObject.AddComponent<Style::CanvasFit>();  // on a wide screen the panels keep clear of the figures
        Engine::Stretch(uiObject);
        BuildTouchSensitivityUI(uiObject, flow, controller);

        // Modules known only through local shared pointers are passed with Strong, since those
        // locals end with this lambda. The content loader, the mode and the input are components
        // owned by the installer's object, so they go in with Of.
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(alignment));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Of(content));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(controller));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(view));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(themeView));
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Of(mode));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Strong(state));
        installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Of(input));
        // Kept last so that the components on this object become active with their fields set and
        // the installer with its module lists complete.
        installerObject.SetActive(true);
    });
}

}  // namespace Cadenzo
