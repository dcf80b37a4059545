#pragma once

// Tables for the catalogue and progression tests: shipped copies in a test asset folder (or the build's own
// assets), read offline through the web loader, and a frame loop to await the loads on.

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "kit/startup/service_init_base.h"
#include "kit/web/file_api.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Cadenzo::Testing {

/// Collects the log lines written while it lives.
struct TableLog {
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
    Engine::Log::Sink previous;
    TableLog() {
        previous = Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view m) { lines.emplace_back(level, std::string(m)); });
    }
    ~TableLog() { Engine::Log::SetSink(std::move(previous)); }
    bool Has(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.second.find(text) != std::string::npos; });
    }
    /// Warning and error lines.
    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        for (const auto& [level, line] : lines)
            if (level == Engine::LogLevel::Warning || level == Engine::LogLevel::Error) out.push_back(line);
        return out;
    }
};

/// A frame loop on which tasks are awaited.
struct Frames {
    Engine::Runtime runtime;
    void Frame(double seconds = 1.0 / 60) {
        Engine::Http::Pump();
        Engine::AudioClip::PumpLoads();
        runtime.RunFrame(seconds);
    }
    template <class T>
    T Await(const Engine::Task<T>& task, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
            Frame();
            // Files and downloads arrive from the transfer thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!task.IsCompleted()) throw std::runtime_error("the task never ended");
        return task.Result();
    }
    /// Runs frames until `done` holds, waiting a little for the transfer thread each time; false when it never did.
    template <class F>
    bool RunUntil(F done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    /// A scene to put objects in, loaded.
    Engine::Scene& StartScene() {
        runtime.Scenes().Register("Start", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Start");
        Frame();
        Frame();
        return *runtime.Scenes().ActiveScene();
    }
    /// Runs the start-up service's job to its end; its state then.
    GameKit::ServiceState RunService(GameKit::ServiceInitBase& service, int maxFrames = 2000) {
        service.InitInternal({});
        for (int i = 0; i < maxFrames && (service.ServiceState() == GameKit::ServiceState::RUNNING ||
                                          service.ServiceState() == GameKit::ServiceState::NOTYET);
             ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return service.ServiceState();
    }
    ~Frames() { runtime.Shutdown(); }
};

/// No internet, a fresh data folder, and the assets of a test folder; the remote configuration with its defaults.
struct OfflineTables {
    Engine::Testing::TestFolder folder;
    std::string index;

    OfflineTables() {
        Engine::Device::SetInternetReachable(false);
        Engine::Paths::Configure({.assetRoot = folder / "assets", .assetOverride = {}, .dataDir = folder / "data"});
        // The rule assets, empty.
        for (const char* asset : {"GameData", "LevelData", "SkinData", "AvatarData"})
            folder.Write(std::string("assets/resources/") + asset + ".json", "{}");
        CoreKit::Webloader2::FileAPI::Reset();
        FirebaseConfig::ResetInstance();
        FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
    }
    ~OfflineTables() {
        FirebaseConfig::ResetInstance();
        CoreKit::Webloader2::FileAPI::Reset();
        Engine::Paths::Configure({});
    }

    /// A shipped copy of the file that the URL ".../<name>.tsv" finds.
    void Ship(std::string_view name, const std::string& content) {
        std::string copy(name);
        std::replace(copy.begin(), copy.end(), '.', '_');
        copy += "_638845344000000000";
        folder.Write("assets/streaming/RResource2/default/" + copy, content);
        index += "default/" + copy + "\n";
        folder.Write("assets/resources/RResource2/EmbedInfor.txt", index);
        CoreKit::Webloader2::FileAPI::Reset();
    }
};

/// A song table shipped as "CZ_SongList.tsv", read into a catalogue that is registered for the caller's life.
struct InstalledCatalogue {
    std::shared_ptr<SongDataConfigAsset> asset = std::make_shared<SongDataConfigAsset>();
    InstalledCatalogue(OfflineTables& tables, Frames& frames, const std::string& table) {
        tables.Ship("CZ_SongList.tsv", table);
        asset->cloudURL = "/cadenzo/Configs/CZ_SongList.tsv";
        if (!frames.Await(asset->FetchItemByURL(false, ""))) throw std::runtime_error("no song table");
        SongDataConfigAsset::ResetInstance();
        SongDataConfigAsset::SetInstance(asset);
    }
    ~InstalledCatalogue() { SongDataConfigAsset::ResetInstance(); }
    SongDataConfigAsset* operator->() const { return asset.get(); }
};

/// The build's own shipped assets, read offline.
struct BuiltAssets {
    Engine::Testing::TestFolder data;
    BuiltAssets() {
        Engine::Device::SetInternetReachable(false);
        Engine::Paths::Configure({.assetRoot = Engine::Paths::ExecutableDir() / ".." / "share" / "cadenzo",
                                  .assetOverride = {},
                                  .dataDir = data.Path()});
        CoreKit::Webloader2::FileAPI::Reset();
        FirebaseConfig::ResetInstance();
        auto config = std::make_shared<FirebaseConfig>();
        config->ApplyJsonConfigMock();
        FirebaseConfig::SetInstance(config);
    }
    ~BuiltAssets() {
        FirebaseConfig::ResetInstance();
        CoreKit::Webloader2::FileAPI::Reset();
        Engine::Paths::Configure({});
    }
};

}  // namespace Cadenzo::Testing
