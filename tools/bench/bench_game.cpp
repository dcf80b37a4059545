/*
 * Runs the game host frame by frame and measures each frame's wall time, CPU time and main-thread
 * allocations. Start must succeed before Command is used, since it creates the driver. Frame
 * either leaves the renderer attached and waits for the drawing, or detaches it and builds the
 * same draw lists itself; that choice lasts until a later call asks for the other. MeasureFill
 * shares the list-building path and its buffers, but counts pixels instead of time.
 */
#include "bench_game.h"

#include "alloc_counter.h"
#include "app/gameplay_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame_room.h"
#include "engine/graphics/render_world.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "fill_meter.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_stats.h"
#include "gl_counter.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Cadenzo::Bench {

// `_options` is declared before `_host`, so it is copied before `options` is moved from.
BenchGame::BenchGame(Options options) : _options(options), _host(std::move(options), GameHost::Mode::Offscreen) {
    // The same room the renderer gives its own lists, which these stand in for when frames are not drawn.
    Engine::KeepFrameRoom(_list, _indices, _batches);
}

// The bot and the driver were made from `_host`, so both go before it quits.
BenchGame::~BenchGame() {
    if (_bot) _bot->Release();
    _bot.reset();
    _driver.reset();
    _host.Quit();
}

bool BenchGame::Start(std::string& error) {
    if (!_host.Start(error)) return false;
    _driver = std::make_unique<Driver>(_host);
    return true;
}

std::string BenchGame::Command(const std::string& line) {
    const std::string answer = _driver->Execute(line);
    // rfind with position 0 tests only the start of the answer, so an "ok" further in does not
    // count as success.
    if (answer.rfind("{\"ok\":true", 0) != 0) throw std::runtime_error("'" + line + "': " + answer);
    return answer;
}

// Repeating the current setting does nothing. Switching off releases the bot before destroying it.
void BenchGame::SetBot(bool on) {
    if (on && !_bot) _bot = std::make_unique<Bot>(_host);
    if (!on && _bot) {
        _bot->Release();
        _bot.reset();
    }
}

namespace {
/// "camera / parent / object": enough to tell the board's layers from the screens'.
std::string SourceName(const Engine::Camera& camera, const Engine::Renderable& r) {
    const Engine::GameObject& object = r.GetGameObject();
    std::string name = camera.GetGameObject().Name() + " / ";
    if (const Engine::GameObject* parent = object.Parent()) name += parent->Name() + " / ";
    return name + object.Name();
}
}  // namespace

void BenchGame::BuildDrawLists(FillCounts* fill) {
    // The renderer's own collection, camera by camera, without the GL calls that follow it.
    std::vector<Engine::Camera*>& cameras = _cameras;
    // Clearing a vector keeps its capacity, so later frames need no allocation here unless there
    // are more cameras than before.
    cameras.clear();
    _host.Runtime().Scenes().ForEachScene([&](Engine::Scene& scene) {
        if (auto* world = scene.FindExtension<Engine::RenderWorld>())
            for (Engine::Camera* c : world->Cameras())
                if (c->RenderType() == Engine::CameraRenderType::Base) cameras.push_back(c);
    });
    // An insertion sort by depth, in place and without a heap buffer that would show up in the
    // allocation count. The strict comparison keeps cameras of equal depth in the order found:
    // depths 2, 0, 2 become 0, 2, 2 with the two 2s unswapped.
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->Depth() < cameras[j - 1]->Depth(); --j)
            std::swap(cameras[j], cameras[j - 1]);
    const glm::ivec2 size = _host.GetRenderer().RenderSize();
    auto draw = [&](Engine::Camera& camera) {
        camera.SetPixelSize(size);
        _list.Clear();
        auto* world = camera.GetGameObject().GetScene().FindExtension<Engine::RenderWorld>();
        if (!world) return;
        const glm::mat4 viewProjection = camera.ViewProjection();
        for (Engine::Renderable* r : world->Renderables()) {
            if (!camera.Sees(r->GetGameObject().Layer())) continue;
            // Renderables append to one shared list, so the size before Collect marks where this
            // one's commands begin and fill is charged to the right source.
            const std::size_t before = _list.Commands().size();
            r->Collect(_list, camera);
            // The source name builds strings on the heap, so it is made only when fill is being
            // measured and stays out of timed frames.
            if (fill) AddFill(_list, before, viewProjection, size, SourceName(camera, *r), *fill);
        }
        Engine::BuildBatches(_list, viewProjection, _indices, _batches);
    };
    // Each base camera is followed by its own overlays in stack order, before the next base. Null
    // and inactive overlays are skipped.
    for (Engine::Camera* base : cameras) {
        draw(*base);
        for (Engine::Camera* overlay : base->Stack())
            if (overlay && overlay->IsActiveAndEnabled()) draw(*overlay);
    }
}

// Advances no time: it collects the scenes as the last frame left them.
FillCounts BenchGame::MeasureFill() {
    FillCounts fill;
    BuildDrawLists(&fill);
    return fill;
}

namespace {
double CpuMilliseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
}  // namespace

FrameCost BenchGame::Frame(bool draw, double seconds) {
    // Runs before the clocks start, so the bot's preparation is not part of the cost.
    if (_bot) _bot->BeforeFrame();
    auto& renderer = _host.GetRenderer();
    // The flag makes sure the renderer is removed or added once per change of mode, not once per
    // frame.
    if (!draw && !_rendererDetached) {
        _host.Runtime().RemoveSystem(renderer);
        _rendererDetached = true;
    } else if (draw && _rendererDetached) {
        _host.Runtime().AddSystem(renderer);  // drawing comes last, as it did
        _rendererDetached = false;
    }
    FrameCost cost;
    const clockid_t cpuClock = draw ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID;
    const double cpuStart = CpuMilliseconds(cpuClock);
    const auto start = std::chrono::steady_clock::now();
    {
        AllocationScope allocations;
        // Any `seconds` of 0 or less falls back to the frame rate: at 60 fps a step is 1/60 s.
        if (!_host.RunFrame(seconds > 0 ? seconds : 1.0 / _options.fps)) throw std::runtime_error("the game has quit");
        // Inside the allocation scope, so building the lists counts as the game's own work.
        if (!draw) BuildDrawLists();
        cost.allocations = allocations.Count();
    }
    // Outside the allocation scope but before the clocks are read: waiting adds to the time, not
    // to the allocations.
    if (draw) FinishDrawing();
    cost.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cost.cpuMilliseconds = CpuMilliseconds(cpuClock) - cpuStart;
    if (draw) cost.drawCalls = renderer.DrawCalls();
    return cost;
}

// The chain of checks covers the time outside a song, when any link may be null; Score and
// SongPlaying do the same.
float BenchGame::SongTime() const {
    const GameplayAssets* g = _host.Gameplay();
    const auto* core = g && g->coreLogic ? g->coreLogic->RhythmCore() : nullptr;
    return core ? core->CurrentTime() : 0.f;
}

int BenchGame::Score() const {
    const GameplayAssets* g = _host.Gameplay();
    const SongSessionContext* session = g && g->flow ? g->flow->SongSessionContext() : nullptr;
    return session ? session->GetGameStats().ScoreInt() : 0;
}

bool BenchGame::SongPlaying() const {
    const GameplayAssets* g = _host.Gameplay();
    const auto* state = g && g->coreLogic ? g->coreLogic->GameStateControl() : nullptr;
    return state && state->GetGameState() == RhythmTile::Module::GameState::Playing;
}

}  // namespace Cadenzo::Bench
