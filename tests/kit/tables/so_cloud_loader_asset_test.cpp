/*
 * Runs a cloud table against a local file server and checks which rows it keeps, which location it
 * reads and what it logs. The fixture serves a normal, a debug and a custom table, and Fetch waits
 * for one download to finish. A fetched row goes to the valid or the invalid list by its id and
 * the table's own validator. The log capture and the web folders let the tests look at warnings
 * and at files on disk afterwards.
 */
#include "kit/tables/so_cloud_loader_asset.h"

#include "engine/platform/device.h"
#include "kit/support/file_server.h"
#include "kit/support/log_capture.h"
#include "kit/support/web_folders.h"

#include <gtest/gtest.h>

namespace GameKit {
namespace {

using Engine::LogLevel;
using Testing::FileServer;
using Testing::LogCapture;

struct SongRow final : IItemCloud {
    std::string id;
    std::string audio;
    std::string chart;
    int stars = 0;

    const std::string& itemID() const override { return id; }
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("id", &SongRow::id), Engine::Field("audio", &SongRow::audio),
                              Engine::Field("chart", &SongRow::chart), Engine::Field("stars", &SongRow::stars));
    }
};

class SongTable final : public SOCloudLoaderAssetT<SongRow> {
public:
    std::string Id() const override { return "SongTable"; }
    int validatorCalls = 0;

protected:
    bool IsItemValidator(const SongRow& item) const override {
        // The hook is const, so the count goes through a const_cast; that is well defined because
        // the fixture's table is not a const object.
        ++const_cast<SongTable*>(this)->validatorCalls;
        return !item.audio.empty() && !item.chart.empty();
    }
};

class RemoteTableTest : public ::testing::Test {
protected:
    RemoteTableTest() {
        Engine::Device::SetInternetReachable(true);
        table.cloudURL = server.Url("/cloud.tsv");
        table.debugUrl = server.Url("/debug.tsv");
        // One row for each outcome: s1 is good, the blank line gives an item without an id, s2
        // lacks a chart, and s3 is valid although its stars cell is not a number.
        server.Set("/cloud.tsv", {"id\taudio\tchart\tstars\n"
                                  "s1\ta.mp3\tc.json\t3\n"
                                  "\n"
                                  "s2\ta.mp3\t\t1\n"
                                  "s3\tb.mp3\td.json\tlots\n",
                                  1700000000});
        server.Set("/debug.tsv", {"id\taudio\tchart\ndbg\tx\ty\n", 1700000000});
        server.Set("/custom.tsv", {"id\taudio\tchart\ncus\tx\ty\n", 1700000000});
    }
    ~RemoteTableTest() override {
        // The destructor body runs before the members are destroyed, so HTTP stops while the
        // table, the log capture and the server still exist.
        Engine::Http::Shutdown();
        Engine::Device::SetInternetReachable(false);
    }

    bool Fetch(bool isDebug, std::string customUrl = {}) {
        return frames.Await(table.FetchItemByURL(isDebug, std::move(customUrl)));
    }
    std::vector<std::string> Ids(const std::vector<const IItemCloud*>& items) {
        std::vector<std::string> ids;
        ids.reserve(items.size());
        for (const IItemCloud* item : items) ids.push_back(item->itemID());
        return ids;
    }

    // Declared first, so the data folder is set up before the other members are built and removed
    // after they are gone.
    Testing::WebFolders folders;
    FileServer server;
    Testing::NetFrames frames;
    LogCapture log;
    SongTable table;
};

TEST_F(RemoteTableTest, SortsRowsIntoValidAndInvalid) {
    ASSERT_TRUE(Fetch(false));
    EXPECT_EQ((std::vector<std::string>{"s1", "s3"}), Ids(table.CollectableValidatedItems()));
    EXPECT_EQ((std::vector<std::string>{"", "s2"}), Ids(table.CollectableInvalidatedItems()));
    EXPECT_EQ(3, table.validatorCalls) << "a row without an id is not asked about";
    // Items holds the valid rows alone, so index 1 is s3; its cell "lots" fails to parse and
    // leaves stars at 0.
    EXPECT_EQ(0, table.Items()[1].stars);
    EXPECT_EQ(1, log.Count(LogLevel::Warning, "Validator from SongTable : item :  false to validate"));
    EXPECT_EQ(1, log.Count(LogLevel::Warning, "Validator from SongTable : item : s2 false to validate"));
    EXPECT_EQ(1, log.Count(LogLevel::Warning, "Parse int fail: val lots"));
    EXPECT_EQ(1, log.Count(LogLevel::Info,
                           "[CollectionConfigAsset] SongTable Done: True count: 2 \n" + server.Url("/cloud.tsv")));
    EXPECT_EQ(typeid(SongRow), table.GetCollectableType());
}

TEST_F(RemoteTableTest, ChoosesTheLocation) {
    ASSERT_TRUE(Fetch(false, server.Url("/custom.tsv")));
    EXPECT_EQ(std::vector<std::string>{"cus"}, Ids(table.CollectableValidatedItems()));
    ASSERT_TRUE(Fetch(true, server.Url("/custom.tsv")));
    EXPECT_EQ(std::vector<std::string>{"dbg"}, Ids(table.CollectableValidatedItems())) << "debug ignores custom";
    table.debugUrl.clear();
    ASSERT_TRUE(Fetch(true, server.Url("/custom.tsv")));
    EXPECT_EQ(2u, table.Items().size()) << "no debug location: the normal one";
    // The first fetch above did read the custom table, so the zero also shows that it sent no HEAD
    // request.
    EXPECT_EQ(0, server.CountsOf("/custom.tsv").heads);

    // A key in the location's query never reaches the log.
    ASSERT_TRUE(Fetch(false, server.Url("/custom.tsv") + "?token=s3cret"));
    EXPECT_EQ(std::vector<std::string>{"cus"}, Ids(table.CollectableValidatedItems()));
    // Two matches: the first fetch and the one with a token, whose logged location ends before the
    // query.
    EXPECT_EQ(2, log.Count(LogLevel::Info, "[CollectionConfigAsset] Downloading...\n" + server.Url("/custom.tsv")));
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST_F(RemoteTableTest, AFailedFetchKeepsTheRowsOfTheLastGoodOne) {
    ASSERT_TRUE(Fetch(false));
    server.Set("/down.tsv", {"", 0, FileServer::Mode::Fail, FileServer::Mode::Fail});
    EXPECT_FALSE(Fetch(false, server.Url("/down.tsv")));
    EXPECT_EQ(1, log.Count(LogLevel::Error, "SongTable Error Download"));
    // Both lists survive the failure: s1 and s3 as valid, the blank row and s2 as invalid.
    EXPECT_EQ(2u, table.Items().size());
    EXPECT_EQ(2u, table.CollectableInvalidatedItems().size());

    server.Set("/header.tsv", {"id\taudio\tchart\n", 1700000000});
    // A header without rows is a good download, not a failed one, so it does replace the old rows
    // and empties both lists.
    EXPECT_TRUE(Fetch(false, server.Url("/header.tsv")));
    EXPECT_TRUE(table.Items().empty());
    EXPECT_TRUE(table.CollectableInvalidatedItems().empty());
}

TEST_F(RemoteTableTest, TheLocalFlagDecidesWhetherTheTableIsKeptOnDisk) {
    // None has to come first: a copy left on disk by the Local fetch would make the check for an
    // empty folder fail.
    table._jobSave = SOCloudLoader::JobSave::None;
    ASSERT_TRUE(Fetch(false));
    EXPECT_TRUE(folders.Downloads().empty());
    table._jobSave = SOCloudLoader::JobSave::Local;
    ASSERT_TRUE(Fetch(false));
    EXPECT_EQ(1u, folders.Downloads().size());
}

}  // namespace
}  // namespace GameKit
