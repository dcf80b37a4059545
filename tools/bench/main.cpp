// cadenzo-bench: frame costs of the real game off screen, on the virtual clock the driver uses.
//
//   cadenzo-bench [--scene song|list|launch|board] [--song ID] [--chart-notes N] [--catalogue N]
//                 [--clock virtual|real] [--profiles N] [--alloc-stacks N] [--fill-sources]
//                 [game and driver options]
//                 [Google Benchmark options]
//
// song: the densest duet chart played by the bot, once for the game's own work per frame (steps and draw lists)
//       and once drawn by the GL driver; percentiles, draw calls, heap allocations of frames without a hit, and
//       texture uploads and shader compiles while the song runs; drawn frames also count the pixels they fill
//       (in screens: 1 is every pixel once) and the draws that cover half the screen. --fill-sources prints a
//       mid-song frame's pixels by camera and object.
// list: the home song list dragged up and down, work and drawn.
//       With --alloc-stacks N the call stacks of the first N allocations of each quiet frame are kept, and the
//       commonest are printed with their source lines after the run; each quiet frame that allocates is listed
//       with its song time as it happens.
// board: N profiles (100,000) in the local store, then each of the six leaderboards loaded by a manager of its own
//       (so no cache answers) while the game runs frames: the time from the ask to the rows, and the longest frame
//       meanwhile, which would hold the query if it ran on the main thread. The first load of each board also builds
//       the store's index for it; it is reported apart.
// launch: seconds from the process start to the first picture (and the CPU time spent by then), to home, and from
//       the play command to the start hint; with --clock virtual the same on the virtual clock, which counts the
//       waits the game makes, in frames paced at 60 a second so that work on other threads takes real time.
#include "alloc_report.h"
#include "bench_fixtures.h"
#include "bench_game.h"
#include "bench_profiles.h"
#include "frame_samples.h"
#include "gl_counter.h"

#include "engine/graphics/renderer.h"
#include "engine/platform/paths.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/pointer_collector.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/online/leaderboard_manager.h"
#include "game/player/user_data_profile.h"
#include "kit/views/ui_view_adapter.h"
#include "kit/views/ui_view_manager.h"
#include "screens/song_list/songlist_scroller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Cadenzo::Bench {
namespace {

struct BenchOptions {
    std::string scene = "song";
    std::string song;  ///< empty: the densest duet chart
    int chartNotes = 0;
    int catalogue = 0;
    bool realClock = false;
    int listFrames = 1200;
    int profiles = 100000;
    bool fillSources = false;  ///< print where a mid-song frame's pixels come from
    int allocationStacks = 0;  ///< stacks kept per quiet frame; 0: none
};

BenchOptions g_bench;
/// Song seconds after which frames are no longer measured; 0: the whole song.
double g_measureUntil = 0;
std::unique_ptr<BenchGame> g_game;
std::string g_songId;
AllocationReport g_allocations;

/// Seconds since this process was started, from the kernel's record of its start (10 ms steps).
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - started;
}

bool ViewFullyShown(const std::string& name) {
    auto* manager = Toolkit::UIView::UIViewManager::Instance();
    if (!manager) return false;
    for (const auto& adapter : manager->ViewAdapters())
        if (adapter->AssetIdentifier() == name)
            return adapter->View() && adapter->ViewStatus() == Toolkit::UIView::ViewState::Showed;
    return false;
}

bool HintTakesDrag(BenchGame& game) {
    auto* scene = game.Host().Runtime().Scenes().ActiveScene();
    const StartHint* hint = scene ? scene->FindObjectOfType<StartHint>() : nullptr;
    return hint && hint->TakesDrag();
}

/// The close button of a how-to card or of the sensitivity prompt that is up, or empty. The song's start hint
/// takes no drag while either covers it; the bot leaves the cards.
std::string CardButton() {
    for (const auto& b : Engine::EventSystem::ReachableButtons())
        if (b.name == "GotIt" || b.name == "Confirm") return b.name;
    return {};
}
bool CardUp() { return !CardButton().empty(); }

/// Closes a how-to card or the sensitivity prompt if one is up; true when it did.
bool CloseCard(BenchGame& game) {
    const std::string button = CardButton();
    if (button.empty()) return false;
    game.Command("tap " + button);
    return true;
}

/// Starts the song and waits, closing the how-to cards, until its start hint takes a drag; with `draw` the loading
/// frames are drawn too, as the game draws them.
void StartSong(BenchGame& game, const std::string& songId, bool draw) {
    game.SetBot(false);
    game.Command("start " + songId + " duet");
    for (int frame = 0; !HintTakesDrag(game); ++frame) {
        if (frame > 60 * 60) throw std::runtime_error("the start hint of song " + songId + " did not come");
        if (!CloseCard(game)) game.Frame(draw);
    }
}

void SetPercentiles(benchmark::State& state, const std::string& prefix, const FrameSamples& samples) {
    state.counters[prefix + "p50_ms"] = samples.Percentile(0.5);
    state.counters[prefix + "p99_ms"] = samples.Percentile(0.99);
    state.counters[prefix + "max_ms"] = samples.Max();
}

/// Where one frame's pixels come from, largest first, in screens' worth.
void PrintFillSources(const FillCounts& fill, double screen, float songTime) {
    std::vector<std::pair<double, std::string>> sources;
    sources.reserve(fill.bySource.size());
    for (const auto& [name, pixels] : fill.bySource) sources.emplace_back(pixels / screen, name);
    std::sort(sources.rbegin(), sources.rend());
    std::fprintf(stderr, "fill at %.1f s: %.2f screens, %.2f blended, %d large draws (%d blended)\n", songTime,
                 fill.pixels / screen, fill.blendedPixels / screen, fill.largeDraws, fill.largeBlended);
    for (const auto& [screens, name] : sources)
        if (screens >= 0.005) std::fprintf(stderr, "  %6.3f  %s\n", screens, name.c_str());
}

/// Plays the song from its start hint to its end with the bot, one measured frame at a time.
void PlaySong(benchmark::State& state, bool draw) {
    BenchGame& game = *g_game;
    StartSong(game, g_songId, draw);
    game.SetBot(true);
    const GlCounts before = CurrentGlCounts();
    FrameSamples frames, cpu, calls, fillPixels, blendedPixels, largeDraws, largeBlended;
    bool sourcesPrinted = false;
    std::map<std::string, double> lastSources, thisSources;  // what the last drawn frame and this one drew
    std::uint64_t quietFrames = 0, quietFramesAllocating = 0, mostQuietAllocations = 0;
    double total = 0;
    // Stage changes start the board's fades, whose first frames draw what no earlier frame drew: listed beside the
    // allocating frames.
    std::optional<Engine::Event<int>::Connection> stages;
    if (g_bench.allocationStacks > 0)
        stages = GameStats::OnStageStatsChanged.Add(std::function<void(int)>([&game, draw](int stage) {
            std::fprintf(stderr, "stage %d at %.3f s (%s)\n", stage, game.SongTime(), draw ? "drawn" : "work");
        }));
    // The clock starts with the drag on the hint; the first seconds are the lead-in of an empty track.
    bool started = false;
    for (int i = 0; i < 60 * 60 * 10; ++i) {
        if (CloseCard(game)) continue;
        const int scoreBefore = game.Score();
        const float timeBefore = game.SongTime();
        const FrameCost cost = game.Frame(draw);
        if (game.SongPlaying()) started = true;
        if (!started) continue;
        if (!game.SongPlaying()) break;
        if (g_measureUntil > 0 && game.SongTime() > g_measureUntil) break;
        frames.Add(cost.milliseconds);
        cpu.Add(cost.cpuMilliseconds);
        total += cost.milliseconds;
        if (draw) {
            calls.Add(cost.drawCalls);
            // In screens' worth of pixels, so that 1 is every pixel shaded once.
            FillCounts fill = game.MeasureFill();
            const glm::ivec2 size = game.Host().GetRenderer().RenderSize();
            const double screen = static_cast<double>(size.x) * size.y;
            fillPixels.Add(fill.pixels / screen);
            blendedPixels.Add(fill.blendedPixels / screen);
            largeDraws.Add(fill.largeDraws);
            largeBlended.Add(fill.largeBlended);
            if (g_bench.fillSources && !sourcesPrinted && game.SongTime() > 20) {
                sourcesPrinted = true;
                PrintFillSources(fill, screen, game.SongTime());
            }
            lastSources = std::move(thisSources);
            thisSources = std::move(fill.bySource);
        }
        // Mid-song and no hit: the clock ran on and the score stood still.
        if (timeBefore > 2 && game.Score() == scoreBefore) {
            ++quietFrames;
            if (cost.allocations > 0) {
                ++quietFramesAllocating;
                if (g_bench.allocationStacks > 0) {
                    std::fprintf(stderr, "quiet frame at %.3f s (%s) allocates %llu times\n", game.SongTime(),
                                 draw ? "drawn" : "work", static_cast<unsigned long long>(cost.allocations));
                    // What this frame drew that the last did not: the likeliest cause of a driver's own work.
                    for (const auto& [name, pixels] : thisSources)
                        if (!lastSources.contains(name)) std::fprintf(stderr, "  newly drawn: %s\n", name.c_str());
                }
            }
            g_allocations.Add(AllocationStacks::Kept());
            mostQuietAllocations = std::max(mostQuietAllocations, cost.allocations);
        }
    }
    if (stages) GameStats::OnStageStatsChanged.Remove(*stages);
    const GlCounts after = CurrentGlCounts();
    game.SetBot(false);
    state.SetIterationTime(total / 1000);
    SetPercentiles(state, "", frames);
    SetPercentiles(state, "cpu_", cpu);
    state.counters["frames"] = static_cast<double>(frames.Size());
    if (draw) {
        state.counters["draw_calls_max"] = calls.Max();
        state.counters["texture_uploads"] = static_cast<double>(after.textureUploads - before.textureUploads);
        state.counters["shader_compiles"] = static_cast<double>(after.shaderCompiles - before.shaderCompiles);
        state.counters["program_links"] = static_cast<double>(after.programLinks - before.programLinks);
        state.counters["fill_screens_p50"] = fillPixels.Percentile(0.5);
        state.counters["fill_screens_max"] = fillPixels.Max();
        state.counters["blended_screens_p50"] = blendedPixels.Percentile(0.5);
        state.counters["large_draws_p50"] = largeDraws.Percentile(0.5);
        state.counters["large_blended_p50"] = largeBlended.Percentile(0.5);
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["quiet_frames_allocating"] = static_cast<double>(quietFramesAllocating);
    state.counters["quiet_allocations_max"] = static_cast<double>(mostQuietAllocations);
    // Back to a calm screen for the next run.
    for (int i = 0; i < 240; ++i) game.Frame(false);
}

void SongWork(benchmark::State& state) {
    for (auto _ : state) PlaySong(state, false);
}
void SongDrawn(benchmark::State& state) {
    for (auto _ : state) PlaySong(state, true);
}

/// Drags the song list up and down: a finger travels 600 pixels in 20 frames and lets go, the list coasts for
/// 10 frames, then the same downwards.
void DragList(benchmark::State& state, bool draw) {
    BenchGame& game = *g_game;
    auto& pointer = game.Host().Events().Collector();
    const glm::ivec2 size{game.Host().GetOptions().width, game.Host().GetOptions().height};
    const float x = size.x * 0.5f, low = size.y * 0.75f, travel = size.y * 0.6f;
    FrameSamples frames, cpu, calls;
    double total = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < g_bench.listFrames; ++frame) {
            const int phase = frame % 60, leg = phase % 30;
            const bool upwards = phase < 30;
            const float from = upwards ? low : low - travel, to = upwards ? low - travel : low;
            const glm::vec2 at{x, from + (to - from) * static_cast<float>(std::min(leg, 20)) / 20.f};
            if (leg == 0)
                pointer.FingerDown(7, at);
            else if (leg < 20)
                pointer.FingerMove(7, at);
            else if (leg == 20)
                pointer.FingerUp(7, at);
            const FrameCost cost = game.Frame(draw);
            frames.Add(cost.milliseconds);
            cpu.Add(cost.cpuMilliseconds);
            total += cost.milliseconds;
            if (draw) calls.Add(cost.drawCalls);
        }
        state.SetIterationTime(total / 1000);
    }
    SetPercentiles(state, "", frames);
    SetPercentiles(state, "cpu_", cpu);
    state.counters["frames"] = static_cast<double>(frames.Size());
    if (draw) state.counters["draw_calls_max"] = calls.Max();
    std::size_t rows = 0;
    game.Host().Runtime().Scenes().ForEachScene([&](Engine::Scene& scene) {
        if (auto* list = scene.FindObjectOfType<SonglistScroller>()) rows = std::max(rows, list->Rows().size());
    });
    state.counters["rows"] = static_cast<double>(rows);
}

/// Loads one board through a new manager and runs frames until it answers: milliseconds to the rows, the longest
/// frame meanwhile, and the rows.
struct BoardLoad {
    double milliseconds = 0;
    double longestFrame = 0;  ///< of the frames before the answer
    double answerFrame = 0;   ///< the frame in which the rows arrived
    int frames = 0;
    std::size_t rows = 0;
};
BoardLoad LoadBoard(LeaderboardKind kind) {
    LeaderboardManager manager(CloudConnection::Current(), UserDataProfile::Instance());
    BoardLoad load;
    const auto started = std::chrono::steady_clock::now();
    auto task = manager.GetLeaderboard(kind);
    while (!task.IsCompleted()) {
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(60))
            throw std::runtime_error("a board did not load in a minute");
        const double frame = g_game->Frame(false).milliseconds;
        ++load.frames;
        // The frame that hands the rows over also turns 200 documents into rows; the others only wait.
        if (task.IsCompleted())
            load.answerFrame = frame;
        else
            load.longestFrame = std::max(load.longestFrame, frame);
    }
    load.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    load.rows = task.Result()->size();
    return load;
}

void LoadBoards(benchmark::State& state, LeaderboardKind kind) {
    // The first load builds the board's index in the store.
    const BoardLoad first = LoadBoard(kind);
    FrameSamples loads, answerFrames;
    double longestFrame = 0;
    int frames = first.frames;
    std::size_t rows = 0;
    for (auto _ : state) {
        const BoardLoad load = LoadBoard(kind);
        state.SetIterationTime(load.milliseconds / 1000);
        loads.Add(load.milliseconds);
        longestFrame = std::max(longestFrame, load.longestFrame);
        answerFrames.Add(load.answerFrame);
        frames += load.frames;
        rows = load.rows;
    }
    // As many frames again with no load, for what the longest frame is without one.
    double longestIdleFrame = 0;
    for (int i = 0; i < frames; ++i) longestIdleFrame = std::max(longestIdleFrame, g_game->Frame(false).milliseconds);
    state.counters["longest_idle_frame_ms"] = longestIdleFrame;
    state.counters["frames"] = frames;
    state.counters["first_load_ms"] = first.milliseconds;
    state.counters["load_p50_ms"] = loads.Percentile(0.5);
    state.counters["load_max_ms"] = loads.Max();
    state.counters["longest_wait_frame_ms"] = std::max(longestFrame, first.longestFrame);
    state.counters["answer_frame_p50_ms"] = answerFrames.Percentile(0.5);
    state.counters["rows"] = static_cast<double>(rows);
}

void ListWork(benchmark::State& state) { DragList(state, false); }
void ListDrawn(benchmark::State& state) { DragList(state, true); }

/// Runs frames until `done`, each as long as the real time since the last one (or 1/60 s on the virtual clock);
/// returns the seconds that passed on the clock the game ran by. On the virtual clock every frame also lasts at
/// least 1/60 s of real time, as on a device that shows 60 frames a second: the work the game hands to other
/// threads (decoding a song, reading files) then takes as many frames as it would there, where frames that came
/// faster would count it several times over.
template <class Done>
double RunUntil(BenchGame& game, Done done, double limitSeconds) {
    double elapsed = 0;
    auto last = std::chrono::steady_clock::now();
    while (!done()) {
        if (elapsed > limitSeconds) throw std::runtime_error("launch: waited too long");
        double seconds = 1.0 / 60;
        const auto start = std::chrono::steady_clock::now();
        if (g_bench.realClock) {
            seconds = std::max(1e-4, std::chrono::duration<double>(start - last).count());
            last = start;
        }
        game.Frame(true, seconds);
        if (!g_bench.realClock) std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        elapsed += seconds;
    }
    return elapsed;
}

int RunLaunch(const Options& options) {
    const double atMain = SecondsSinceProcessStart();
    const auto mainStart = std::chrono::steady_clock::now();
    auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - mainStart).count(); };
    BenchGame game(options);
    std::string error;
    if (!game.Start(error)) {
        std::fprintf(stderr, "cadenzo-bench: %s\n", error.c_str());
        return 1;
    }
    game.Frame(true, 1.0 / 60);
    FinishDrawing();
    const double firstPicture = atMain + since();
    // CPU time of every thread since the process began: unlike the wall clock, not stretched by a busy machine.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double firstPictureCpu = static_cast<double>(cpu.tv_sec) + cpu.tv_nsec * 1e-9;
    double clock = 1.0 / 60;
    clock += RunUntil(game, [] { return ViewFullyShown("UISonglist"); }, 60);
    const double home = g_bench.realClock ? atMain + since() : clock;
    std::string songId = g_bench.song.empty() ? DensestDuetSong() : g_bench.song;
    const auto playStart = std::chrono::steady_clock::now();
    game.Command("start " + songId + " duet");  // one frame
    double hint = 1.0 / 60 + RunUntil(game, [&] { return HintTakesDrag(game) || CardUp(); }, 60);
    if (g_bench.realClock) hint = std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
    std::printf(
        "{\"clock\":\"%s\",\"first_picture_s\":%.3f,\"first_picture_cpu_s\":%.3f,\"home_s\":%.3f,"
        "\"play_to_hint_s\":%.3f}\n",
        g_bench.realClock ? "real" : "virtual", firstPicture, firstPictureCpu, home, hint);
    return 0;
}

}  // namespace
}  // namespace Cadenzo::Bench

int main(int argc, char** argv) {
    using namespace Cadenzo::Bench;
    using Cadenzo::LeaderboardKind;
    using Cadenzo::UserDataProfile;
    benchmark::Initialize(&argc, argv);
    // The bench's own options; the rest are the driver's.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "cadenzo-bench: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--scene")
            g_bench.scene = value();
        else if (a == "--song")
            g_bench.song = value();
        else if (a == "--chart-notes")
            g_bench.chartNotes = std::stoi(value());
        else if (a == "--catalogue")
            g_bench.catalogue = std::stoi(value());
        else if (a == "--clock")
            g_bench.realClock = value() == "real";
        else if (a == "--profiles")
            g_bench.profiles = std::stoi(value());
        else if (a == "--fill-sources")
            g_bench.fillSources = true;
        else if (a == "--alloc-stacks")
            g_bench.allocationStacks = std::stoi(value());
        else if (a == "--list-frames")
            g_bench.listFrames = std::stoi(value());
        else
            rest.push_back(argv[i]);
    }
    Cadenzo::Options options;
    std::string message;
    int restCount = static_cast<int>(rest.size());
    switch (Cadenzo::ParseOptions(restCount, rest.data(), true, options, message)) {
        case Cadenzo::OptionsResult::Exit:
            std::printf("%s\n", message.c_str());
            return 0;
        case Cadenzo::OptionsResult::Error:
            std::fprintf(stderr, "cadenzo-bench: %s\n", message.c_str());
            return 2;
        case Cadenzo::OptionsResult::Run:
            break;
    }
    try {
        if (g_bench.scene == "launch") return RunLaunch(options);

        g_songId = g_bench.song.empty() ? DensestDuetSong() : g_bench.song;
        Fixtures fixtures(options.dataDir);
        if (g_bench.chartNotes > 0) {
            fixtures.WriteChart(g_songId, g_bench.chartNotes);
            // Up to where the charts differ, less the seconds a tile is seen before it is due.
            g_measureUntil = fixtures.SameStretchEnd() - 3;
        }
        if (g_bench.catalogue > 0) fixtures.WriteCatalogue(g_bench.catalogue);

        g_game = std::make_unique<BenchGame>(options);
        std::string error;
        if (!g_game->Start(error)) {
            std::fprintf(stderr, "cadenzo-bench: %s\n", error.c_str());
            return 1;
        }
        // The boards need only the started game (a first launch opens the first song, not the list).
        if (g_bench.scene != "board") g_game->Command("until UISonglist 120");
        g_game->Command("wait 1");
        if (g_bench.scene == "song") {
            benchmark::RegisterBenchmark("song_frame/work", SongWork)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("song_frame/drawn", SongDrawn)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        } else if (g_bench.scene == "list") {
            benchmark::RegisterBenchmark("list_frame/work", ListWork)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("list_frame/drawn", ListDrawn)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        } else if (g_bench.scene == "board") {
            // The player's own country, so that the three country boards read a third of the players.
            const std::string country = UserDataProfile::Instance().GetGeneralStatisticsData().CountryCode();
            WriteProfiles(Engine::Paths::DataDir() / "cloud.db", g_bench.profiles, country.empty() ? "us" : country);
            const std::pair<const char*, LeaderboardKind> boards[] = {
                {"board_load/lifetime", LeaderboardKind::LifeTime},
                {"board_load/lifetime_country", LeaderboardKind::LifeTimeCountry},
                {"board_load/daily_utc", LeaderboardKind::DailyUtc},
                {"board_load/weekly_utc", LeaderboardKind::WeeklyUtc},
                {"board_load/daily_local", LeaderboardKind::DailyLocalTime},
                {"board_load/weekly_local", LeaderboardKind::WeeklyLocalTime},
            };
            for (const auto& [name, kind] : boards)
                benchmark::RegisterBenchmark(name, [kind](benchmark::State& state) { LoadBoards(state, kind); })
                    ->Iterations(10)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        } else {
            std::fprintf(stderr, "cadenzo-bench: --scene takes song, list, launch or board\n");
            return 2;
        }
        if (g_bench.allocationStacks > 0) AllocationStacks::Record(g_bench.allocationStacks);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (!g_allocations.Empty()) {
            std::fprintf(stderr, "Allocations in quiet frames, commonest first:\n");
            g_allocations.Print(stderr, 60);
        }
        g_game.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cadenzo-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
