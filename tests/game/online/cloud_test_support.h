#pragma once

// Stores, accounts and a pump for the cloud tests: every game in a test shares one SQLite file in a test folder.

#include "engine/core/json.h"
#include "engine/scene/runtime.h"
#include "game/online/cloud_connection.h"
#include "sdk/cloud/sqlite_document_store.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace Cadenzo::Testing {

/// Counts its sign-ins, and fails them when told to.
class TestAccount final : public Sdk::ICloudAccount {
public:
    explicit TestAccount(std::string id, bool fails = false) : _id(std::move(id)), _fails(fails) {}
    Engine::Task<std::string> SignIn() override { return Answer(_id, _fails, &signIns); }
    bool IsNewAccount() const override { return isNew; }
    int signIns = 0;
    bool isNew = false;

private:
    static Engine::Task<std::string> Answer(std::string id, bool fails, int* count) {
        ++*count;
        co_await Engine::NextFrame();
        if (fails) throw Sdk::StoreError("offline");
        co_return id;
    }
    std::string _id;
    bool _fails;
};

/// A game's connection over the shared file, signed in as `accountId`.
inline std::shared_ptr<CloudConnection> Connect(const std::filesystem::path& file, std::string accountId,
                                                bool signInFails = false) {
    return std::make_shared<CloudConnection>(std::make_shared<Sdk::SqliteDocumentStore>(file),
                                             std::make_shared<TestAccount>(std::move(accountId), signInFails));
}

/// Hands the store answers over at the start of every frame, as the game's network pump does.
class StorePump final : public Engine::RuntimeSystem {
public:
    void BeginFrame() override { Sdk::PumpDocumentStores(); }
};

/// Steps `step` (one frame) and hands over the store answers, until `done` or ten seconds of real time.
inline void PumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) throw std::runtime_error("timed out waiting for the store");
        Sdk::PumpDocumentStores();
        step();
        Sdk::WaitForDocumentStoreAnswer(1.0);  // the frames run on a virtual clock: let the store keep up
    }
}

/// A profile document as a game writes it: statistics with the windows given (epoch of the window's run).
struct SeedPlayer {
    SeedPlayer(std::string playerId, std::int64_t lifetimeTotal, std::string countryCode = "vn")
        : id(std::move(playerId)), country(std::move(countryCode)), lifetime(lifetimeTotal) {}

    std::string id;
    std::string name = "User";
    int index = 1;
    std::string country;
    std::int64_t lifetime;
    std::optional<std::pair<std::int64_t, std::int64_t>> daily;   ///< (total, data time)
    std::optional<std::pair<std::int64_t, std::int64_t>> weekly;  ///< (total, data time)

    Engine::Json Document(std::int64_t dayStartUtc, std::int64_t weekStartUtc) const {
        auto window = [](std::int64_t total, std::int64_t at, int type) {
            Engine::Json w = Engine::Json::MakeObject();
            w.Set("totalScore", total);
            w.Set("dataAtTimeEpoch", at);
            w.Set("timeType", type);
            return w;
        };
        Engine::Json stats = Engine::Json::MakeObject();
        stats.Set("userId", id);
        stats.Set("userName", name);
        stats.Set("userUniqueIndex", index);
        stats.Set("countryCode", country);
        stats.Set("statsLifeTime", window(lifetime, 0, 20));
        Engine::Json doc = Engine::Json::MakeObject();
        doc.Set("totalScoreLifeTime", lifetime);
        doc.Set("countryCode", country);
        if (daily) {
            stats.Set("statsDailyUtc", window(daily->first, daily->second, 0));
            stats.Set("statsDailyLocalTime", window(daily->first, daily->second, 10));
            doc.Set("totalScoreDailyUtc", daily->first);
            doc.Set("timeDailyUtc", dayStartUtc);
            doc.Set("totalScoreDailyLocalTime", daily->first);
            doc.Set("timeDailyLocalTime", dayStartUtc);
        }
        if (weekly) {
            stats.Set("statsWeeklyUtc", window(weekly->first, weekly->second, 1));
            stats.Set("statsWeeklyLocalTime", window(weekly->first, weekly->second, 11));
            doc.Set("totalScoreWeeklyUtc", weekly->first);
            doc.Set("timeWeeklyUtc", weekStartUtc);
            doc.Set("totalScoreWeeklyLocalTime", weekly->first);
            doc.Set("timeWeeklyLocalTime", weekStartUtc);
        }
        doc.Set("generalStatisticsData", stats);
        return doc;
    }
};

}  // namespace Cadenzo::Testing
