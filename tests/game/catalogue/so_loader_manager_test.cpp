/*
 * Checks that the table loader service can be run again after a failure without repeating work
 * that succeeded. Three counting tables give it one success, one table that is not available and
 * one exception. The first run must end in an error with a state per table, and the second must
 * finish after both causes are removed.
 */
#include "game/catalogue/so_loader_manager.h"

#include "engine/scene/scene.h"
#include "game/catalogue/table_fixture.h"
#include "kit/tables/so_cloud_loader_asset.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

struct Row final : GameKit::IItemCloud {
    std::string id;
    const std::string& itemID() const override { return id; }
    // Binds the "id" column of the shipped text to the member.
    static constexpr auto Fields() { return Engine::Fields(Engine::Field("id", &Row::id)); }
};

class CountingTable final : public GameKit::SOCloudLoaderAssetT<Row> {
public:
    int fetches = 0;
    bool throws = false;
    std::string Id() const override { return "CountingTable"; }
    Engine::Task<bool> FetchItemByURL(bool isDebug, std::string customUrl) override {
        // Counted before the throw, so failed attempts are included.
        ++fetches;
        if (throws) throw std::runtime_error("broken asset");
        return SOCloudLoaderAssetT::FetchItemByURL(isDebug, std::move(customUrl));
    }

protected:
    // Accepts any row, so a failure here comes from fetching and not from validation.
    bool IsItemValidator(const Row&) const override { return true; }
};

TEST(SOLoaderManagerTest, ARetryFetchesOnlyWhatFailedAndAThrowIsAFailure) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    Testing::TableLog log;
    auto first = std::make_shared<CountingTable>();
    auto second = std::make_shared<CountingTable>();
    auto broken = std::make_shared<CountingTable>();
    first->cloudURL = "/first.tsv";
    second->cloudURL = "/second.tsv";
    broken->throws = true;
    tables.Ship("first.tsv", "id\na\n");

    auto& manager = frames.StartScene().CreateObject("Loader").AddComponent<SOLoaderManager>();
    manager.SetLoaders({first, second, broken});
    // One failure is enough for an overall error, yet the tables are judged separately: the first
    // stays done beside two failures.
    EXPECT_EQ(GameKit::ServiceState::ERROR, frames.RunService(manager));
    EXPECT_EQ(SOLoaderManager::JobState::Done, manager.StateOf(*first));
    EXPECT_EQ(SOLoaderManager::JobState::Fail, manager.StateOf(*second));
    EXPECT_EQ(SOLoaderManager::JobState::Fail, manager.StateOf(*broken));
    EXPECT_TRUE(log.Has("broken asset"));

    // Both causes are removed before the second run: the table now exists, and the throwing asset
    // gets an address that works.
    tables.Ship("second.tsv", "id\nb\n");
    broken->throws = false;
    broken->cloudURL = "/first.tsv";
    EXPECT_EQ(GameKit::ServiceState::DONE, frames.RunService(manager));
    // Still one fetch, since a finished table is skipped; the second table needed two.
    EXPECT_EQ(1, first->fetches);
    EXPECT_EQ(2, second->fetches);
    EXPECT_EQ("b", second->Items()[0].id);
}

}  // namespace
}  // namespace Cadenzo
