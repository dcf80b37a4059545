#include "app/game_host.h"

#include "app/ad_layer.h"
#include "app/gameplay_scene.h"
#include "app/home_scene.h"
#include "app/start_up.h"
#include "app/touch_sensitivity_scene.h"
#include "app/view_registry.h"
#include "app/virtual_clock.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"
#include "engine/physics/trigger_system.h"
#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/window.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/board/board_sorting.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/main_thread.h"
#include "game/flow/profile_run.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/score_mode_config.h"
#include "game/gm/editor_gm_tool.h"
#include "game/gm/gm_switch.h"
#include "game/gm/gm_tool2.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/online/cloud_connection.h"
#include "game/online/cloud_feedback_store.h"
#include "game/online/leaderboard_manager.h"
#include "game/player/user_data_profile.h"
#include "game/progression/medal_detail_source.h"
#include "game/progression/score_table_medal_source.h"
#include "game/style/sprites.h"
#include "game/theme/theme_ap_loader_module.h"
#include "kit/saves/cache_utils.h"
#include "kit/settings/settings.h"
#include "kit/web/file_api.h"
#include "kit/web/web_media.h"
#include "screens/session/ui_pause.h"
#include "screens/widgets/ui_loading.h"
#include "screens/widgets/ui_setting.h"
#include "sdk/cloud/document_store.h"
#include "sdk/cloud/hosted_document_store.h"
#include "sdk/cloud/sqlite_document_store.h"

#include <future>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Cadenzo {

namespace {
/// Hands finished web requests and document-store answers to their waiters at the start of every frame.
class NetworkPump final : public Engine::RuntimeSystem {
public:
    void BeginFrame() override {
        Engine::Http::Pump();
        Sdk::PumpDocumentStores();
    }
};

/// Keeps the screen-layer camera on the canvases' pixels when the render size is lowered while the game runs.
class FollowRenderSize final : public Engine::Component {
protected:
    void LateUpdate() override {
        const glm::vec2 size = Engine::Canvas::RenderSize();
        if (size == _size) return;
        _size = size;
        GetTransform().SetLocalPosition({size.x / 2, size.y / 2, -10});
        if (auto* camera = GetGameObject().GetComponent<Engine::Camera>()) camera->SetOrthographicSize(size.y / 2);
    }

private:
    glm::vec2 _size{0, 0};
};

/// A save cut short by a crash or a kill leaves its temporary file beside the saves: the old content stayed whole
/// and the file is never read, so the ones whose process has ended are cleared at every start.
void ClearStaleTemporaries() {
    for (const auto& folder : {Engine::Paths::DataDir(), GameKit::CacheUtils::DataPath()}) {
        if (!Engine::FileSystem::IsDirectory(folder)) continue;
        const Engine::IoResult<int> removed = Engine::FileSystem::RemoveStaleTemporaries(folder);
        if (!removed)
            Engine::Log::Warning("Stale temporary files: " + removed.Error());
        else if (*removed > 0)
            Engine::Log::Info("Stale temporary files removed in {0}: {1}", folder.string(), *removed);
    }
}
}  // namespace

GameHost::GameHost(Options options, Mode mode) : _options(std::move(options)), _mode(mode) {
    if (_options.seed) {
        // The device id comes from its own stream of the seed, so the game's sequence starts at the seed itself.
        Engine::Random::SetSeed(*_options.seed ^ 0x5EEDDE71CE1Dull);
        Engine::Device::SetUniqueId(Engine::Guid::NewGuid().ToString());
        Engine::Random::SetSeed(*_options.seed);
    }
    if (_mode == Mode::Offscreen)
        _clock = std::make_unique<VirtualClock>(_options.now.value_or(Engine::Clock::SystemUtcNow()));
}

GameHost::~GameHost() { Quit(); }

GameKit::SimpleHardwareInfo::Facts GameHost::OffscreenDeviceFacts() {
    return {.handheld = false, .cpuCores = 8, .cpuMhz = 3000, .cpuName = "Offscreen", .systemMemoryMiB = 16384};
}

bool GameHost::Start(std::string& error) {
#ifdef __GLIBC__
    // A decoded song is tens of MiB. Left to itself the allocator raises its threshold for mapping blocks to the
    // largest block freed, so every later song is carved from the heaps of the loading threads and stays there
    // after it is let go; a fixed threshold gives each large block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    Engine::PathOptions paths;
    paths.assetOverride = _options.assetsOverride;
    paths.dataDir = _options.dataDir;
    Engine::Paths::Configure(paths);
    if (auto problem = Engine::Paths::CheckAssets()) {
        error = *problem;
        return false;
    }
    if (auto problem = Engine::Paths::PrepareDataDir()) {
        error = *problem;
        return false;
    }
    ClearStaleTemporaries();
    // The interface atlas is composed, and the loading screen's own pictures are read, while the window and its GL
    // context are made, which make no textures; the first picture needs them all.
    auto ahead = std::async(std::launch::async, [] {
        Style::PrepareKitAtlas();
        return Style::PicturesAhead::Read(LoadingPictures());
    });
    _window = Engine::Window::Create(
        {.width = _options.width, .height = _options.height, .hidden = _mode == Mode::Offscreen}, error);
    if (!_window) return false;
    _runtime = std::make_unique<Engine::Runtime>();
    BoardSorting::NameLayers();
    _events = std::make_unique<Engine::PlatformEvents>(_mode == Mode::Window);
    _triggers = std::make_unique<Engine::TriggerSystem>(_runtime->Scenes());
    _network = std::make_unique<NetworkPump>();
    Engine::AudioSystem::Options audio;
    // Off screen the clock is virtual: a real sound card would run at its own pace.
    audio.device = _mode == Mode::Window ? Engine::AudioSystem::Device::Sound : Engine::AudioSystem::Device::Silent;
    audio.rateScale = _options.audioRate;
    _audio = std::make_unique<Engine::AudioSystem>(audio);
    _runtime->AddSystem(*_events);
    _runtime->AddSystem(*_network);
    _runtime->AddSystem(*_audio);
    _runtime->AddSystem(*_triggers);
    // Drawing comes last in every frame; it registers itself.
    _renderer = std::make_unique<Engine::Renderer>(*_runtime, *_window, glm::ivec2(_options.width, _options.height));
    Engine::Canvas::SetRenderSize(glm::vec2(_renderer->RenderSize()));
    _events->SetPixelMapping([renderer = _renderer.get()](glm::vec2 p) { return renderer->WindowToRender(p); });
    // The duet keys slide their two fingers over the halves of the whole picture; without a field they do nothing.
    _events->Fingers().SetPlayField(glm::vec4(0, 0, glm::vec2(_renderer->RenderSize())));
    // Outcomes that arrive off the frame loop (a rewarded video that pays for a song) are acted on through it.
    MainThread::Initialize(_runtime->Scenes());
    ahead.get().Keep();
    BuildScreenLayer();
    // Remote tables exported by a spreadsheet service get names of their own in the disk cache; no host, no match.
    CoreKit::Webloader2::FileAPI::SetSpreadsheetHost(GameKit::Settings::Current().GetString("web.spreadsheetHost", ""));
    // Tables, charts, pictures and songs are paths on the file server. Without one (and without a remote
    // configuration to fetch) the device is offline and every download is read from the shipped copies.
    const std::string fileServer = GameKit::Settings::Current().GetString("fileServer", "");
    const std::string remoteConfig = GameKit::Settings::Current().GetString("remoteConfig", "");
    CoreKit::Webloader2::FileAPI::SetServer(fileServer);
    Engine::Device::SetInternetReachable(!fileServer.empty() || remoteConfig.starts_with("http://") ||
                                         remoteConfig.starts_with("https://"));
    _gameplay = GameplayAssets::Create();
    // The tester's forced finish ends the running song of this flow.
    if (EditorGMTool* panel = GMTool2::Instance().editorGMTool.Get())
        panel->_coreLoopContextFlow = Engine::Handle<CoreLoopContextFlow>(_gameplay->flow.get());
    RegisterGameplayScene(_runtime->Scenes(), _gameplay);
    RegisterTouchSensitivityScene(_runtime->Scenes(), _gameplay->modeConfig, _gameplay->themeLoader->skinCatalogue,
                                  _touchSensitivityFlow);
    RegisterHomeScene(_runtime->Scenes());
    UIPause::SetGameCoreLogic(_gameplay->coreLogic);
    _profile = std::make_unique<ProfileRun>();
    IRunProfile::SetCurrent(_profile.get());
    ITouchSensitivitySource::SetCurrent(_profile.get());
    BuildAdLayer(_runtime->Scenes().Persistent(), *_gameplay->flow);
    // The cloud connection comes before the start-up runner, whose sign-in service uses it.
    StartCloud();
    BuildStartUp(_runtime->Scenes().Persistent(), *_gameplay, _contextUIFlow,
                 _mode == Mode::Offscreen ? std::optional(OffscreenDeviceFacts()) : std::nullopt);
    // A downloaded picture decodes when it is first drawn: a theme's pictures arrive together and would otherwise
    // all be held decoded before the first of them reaches the GL.
    CoreKit::Webloader2::MediaDecoders::SetImageDecoder([](std::span<const std::uint8_t> bytes) {
        std::string problem;
        return Engine::Texture::DecodeLater(bytes, problem);
    });
    EndStartUp();
    return true;
}

void GameHost::StartCloud() {
    // The local account and its SQLite file by default; `cloud.store` names a file that several games share.
    // `cloud.project` with `cloud.apiKey` choose the hosted service instead (at `cloud.endpoint` when given).
    const auto& settings = GameKit::Settings::Current();
    std::shared_ptr<CloudConnection> connection;
    Sdk::HostedServiceSettings hosted{
        settings.GetString("cloud.project", ""), settings.GetString("cloud.apiKey", ""),
        Sdk::HostedServiceAddress::FromEndpoint(settings.GetString("cloud.endpoint", ""))};
    if (!hosted.project.empty() && !hosted.apiKey.empty()) {
        Engine::Log::Info("GameHost: the cloud is the hosted store of project " + hosted.project);
        auto account =
            std::make_shared<Sdk::HostedAccount>(std::move(hosted), Engine::Paths::DataDir() / "cloud_sign_in");
        connection = std::make_shared<CloudConnection>(std::make_shared<Sdk::HostedDocumentStore>(account), account);
    } else {
        std::filesystem::path file = settings.GetString("cloud.store", "");
        if (file.empty()) file = Engine::Paths::DataDir() / "cloud.db";
        connection = std::make_shared<CloudConnection>(
            std::make_shared<Sdk::SqliteDocumentStore>(file),
            std::make_shared<Sdk::LocalCloudAccount>(Engine::Paths::DataDir() / "cloud_account"));
    }
    CloudConnection::SetCurrent(connection);
    IFeedbackStore::SetCurrent(std::make_shared<CloudFeedbackStore>(connection));
    _leaderboards = std::make_unique<LeaderboardManager>(connection, UserDataProfile::Instance());
    LeaderboardManager::SetInstance(_leaderboards.get());
}

void GameHost::EndStartUp() {
    // The tester's logger switch, when the GM panel is on, keeps the log that its viewer shows.
    if (!_options.keepLog && !GmSwitch(&GMData::isShowLogUI)) Engine::Log::SetEnabled(false);
}

void GameHost::BuildScreenLayer() {
    // The screen layer survives every scene change: the UI camera, which draws the canvases in render pixels,
    // and the event system that routes taps to them.
    const glm::vec2 size(_renderer->RenderSize());
    Engine::Scene& persistent = _runtime->Scenes().Persistent();
    auto& cameraObject = persistent.CreateObject("UICamera");
    cameraObject.GetTransform().SetLocalPosition({size.x / 2, size.y / 2, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(size.y / 2);
    cameraObject.AddComponent<FollowRenderSize>();
    camera.SetBackground(Engine::Color::Hex("#0E0B26"));
    // The tester's tool comes before every other part of the game, so that start-up reads its switches.
    GMTool2::Create(persistent);
    auto& eventSystem = persistent.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    // The router and its screens, which stay while the scenes change.
    RegisterViewTemplates();
    UISetting::SetApplicationVersion(CADENZO_VERSION);
    IMedalDetailSource::SetCurrent(ScoreTableMedalSource::FromResources());
    _contextUIFlow = std::make_shared<ContextUIFlow>();
    GameUIManager& router =
        BuildGameUIManager(persistent.CreateObject("GameUIManager"), camera, eventSystem, _contextUIFlow);
    // The calibration scene and the screens that open and close it share one flow.
    _touchSensitivityFlow = std::make_shared<TouchSensitivityFlow>();
    router.TouchSensitivityFlow = _touchSensitivityFlow;
}

bool GameHost::RunFrame(double seconds) {
    if (_quit) return false;
    if (_mode == Mode::Window && !_window->PumpEvents()) return false;
    _runtime->RunFrame(seconds);
    // The wall clock moves by the frame as it was measured: a stall is time lost to the game (the mix holds), not
    // to the calendar.
    if (_clock) _clock->Advance(seconds);
    return !_quit && !Engine::AppEvents::QuitRequested();
}

void GameHost::Quit() {
    if (_quit) return;
    _quit = true;
    Engine::AppEvents::RequestQuit();  // sends the pause notice once
    if (_runtime) _runtime->Shutdown();
    // The shared gameplay modules belong to this launch.
    _gameplay.reset();
    _touchSensitivityFlow.reset();
    _contextUIFlow.reset();
    IRunProfile::SetCurrent(nullptr);
    IResultRoadAds::SetCurrent(nullptr);
    ITouchSensitivitySource::SetCurrent(nullptr);
    _profile.reset();
    CoreLoopContextFlow::ResetInstance();
    ScoreModeConfig::ResetInstance();
    _renderer.reset();
    Engine::Http::Shutdown();
    // The web loader's copies live in this launch's data folder: the next launch reads its own.
    CoreKit::Webloader2::FileAPI::Reset();
    _events.reset();
    _triggers.reset();
    _network.reset();
    _runtime.reset();
    LeaderboardManager::SetInstance(nullptr);
    _leaderboards.reset();
    IFeedbackStore::SetCurrent(nullptr);
    CloudConnection::SetCurrent(nullptr);
    _audio.reset();
    // The GL driver frees what it holds when the process ends; closing its context earlier makes it lose track
    // of a few allocations, so the window stays open until then.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): never freed, on purpose.
    static auto* keptUntilExit = new std::vector<std::unique_ptr<Engine::Window>>();
    keptUntilExit->push_back(std::move(_window));
}

}  // namespace Cadenzo
