/*
 * Covers data that lives in files under the resource folder: singletons filled from JSON on first
 * access, and text references loaded on request. The fixture points the paths at a temporary
 * folder, collects error messages and destroys the singletons around each test, since an instance
 * would otherwise carry over. A test therefore writes its file first and touches Instance
 * afterwards. Enumeration is checked here too, without the fixture.
 */
#include "kit/assets/scriptable_singleton.h"

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/runtime.h"
#include "kit/assets/enumeration.h"
#include "kit/assets/resource_asset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameKit {
namespace {

struct Reward {
    std::string id;
    int amount = 0;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("id", &Reward::id), Engine::Field("amount", &Reward::amount));
    }
};

class TuningData final : public ScriptableSingleton<TuningData> {
public:
    // Resolves to assets/resources/Tuning/Data.json under the test folder; the path itself carries
    // no extension.
    static constexpr std::string_view AssetPath = "Tuning/Data";
    int coins = 5;
    std::vector<Reward> rewards{{"start", 1}};
    std::optional<std::string> title = "default";
    // Left out of Fields, so an asset can't set it; it counts the calls of OnInstanceCreated.
    int created = 0;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("coins", &TuningData::coins),
                              Engine::Field("rewards", &TuningData::rewards),
                              Engine::Field("title", &TuningData::title));
    }

protected:
    void OnInstanceCreated() override { ++created; }
};

class MissingData final : public ScriptableSingleton<MissingData> {
public:
    static constexpr std::string_view AssetPath = "Nowhere";
    int coins = 5;
    static constexpr auto Fields() { return Engine::Fields(Engine::Field("coins", &MissingData::coins)); }
};

// Declares no AssetPath, which is reported differently from a path that leads nowhere.
class NoPathData final : public ScriptableSingleton<NoPathData> {
public:
    int coins = 5;
    static constexpr auto Fields() { return Engine::Fields(Engine::Field("coins", &NoPathData::coins)); }
};

class DataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = folder / "assets", .assetOverride = {}, .dataDir = folder / "data"});
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
        // Instances are static per class, so one made earlier would hide the files this test
        // writes.
        TuningData::DestroyInstance();
        MissingData::DestroyInstance();
        NoPathData::DestroyInstance();
    }
    void TearDown() override {
        // The sink captures a pointer to this fixture, so it must be replaced before the fixture
        // is gone.
        Engine::Log::SetSink(std::move(previous));
        Engine::Paths::Configure({});
        TuningData::DestroyInstance();
        MissingData::DestroyInstance();
        NoPathData::DestroyInstance();
    }
    Engine::Testing::TestFolder folder;
    Engine::Log::Sink previous;
    std::vector<std::string> errors;
};

TEST_F(DataAssetTest, LoadsOnceFromTheResourceFolderAndNeverWritesTheFile) {
    const auto file = folder.Write("assets/resources/Tuning/Data.json",
                                   R"({"coins":12,"rewards":[{"id":"a","amount":3}],"title":null})");
    EXPECT_TRUE(TuningData::IsInstanceNull());
    TuningData& first = TuningData::Instance();
    EXPECT_FALSE(TuningData::IsInstanceNull());
    EXPECT_EQ(&first, &TuningData::Instance());
    EXPECT_EQ(&first, &first.GetInstance());
    EXPECT_EQ(first.created, 1);
    EXPECT_EQ(first.coins, 12);
    ASSERT_EQ(first.rewards.size(), 1u) << "an asset's list replaces the constructor's";
    EXPECT_EQ(first.rewards[0].id, "a");
    // A JSON null clears the optional, although the member initialiser had set it to "default".
    EXPECT_EQ(first.title, std::nullopt);
    EXPECT_TRUE(errors.empty());

    // The change lives in memory alone: destroying the instance drops 99, and the next access
    // reads 12 from the file again.
    first.coins = 99;
    TuningData::DestroyInstance();
    EXPECT_EQ(TuningData::Instance().coins, 12) << "a fresh copy after the old one is gone";
    EXPECT_EQ(Engine::Testing::TestFolder::Read(file),
              R"({"coins":12,"rewards":[{"id":"a","amount":3}],"title":null})");
}

TEST_F(DataAssetTest, MissingOrBrokenAssetsGiveDefaultsAndAnError) {
    EXPECT_EQ(MissingData::Instance().coins, 5);
    EXPECT_EQ(errors, std::vector<std::string>{"Failed to load instance of MissingData from Nowhere."});

    errors.clear();
    EXPECT_EQ(NoPathData::Instance().coins, 5);
    // A single access logs the same message twice, and the comparison pins both.
    EXPECT_EQ(errors, (std::vector<std::string>{"NoPathData does not have AssetPathAttribute.",
                                                "NoPathData does not have AssetPathAttribute."}));

    errors.clear();
    // coins comes first and is valid, but the bad rewards value rejects the whole asset: coins
    // stays 5, not 7, and rewards keeps its one initial entry.
    folder.Write("assets/resources/Tuning/Data.json", R"({"coins":7,"rewards":"lots"})");
    const TuningData& broken = TuningData::Instance();
    EXPECT_EQ(broken.coins, 5) << "no half-read asset";
    EXPECT_EQ(broken.rewards.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rewards: expected an array"), std::string::npos) << errors[0];
}

class Panel final : public Enumeration {
public:
    Panel(int id, std::string name) : Enumeration(id, std::move(name)) {}
};
class Step final : public Enumeration {
public:
    Step(int id, std::string name) : Enumeration(id, std::move(name)) {}
};

TEST(Enumeration, EqualOnlyWithinOneClass) {
    // Equality needs the same class and the same id; the name plays no part, as home and homeAgain
    // show.
    const Panel home(1, "Home"), homeAgain(1, "Home again"), shop(2, "Shop");
    const Step one(1, "Home");
    EXPECT_TRUE(home == homeAgain);
    EXPECT_FALSE(home == one);
    EXPECT_FALSE(home.Equals(nullptr));
    EXPECT_EQ(home.ToString(), "Home");
    EXPECT_LT(home.CompareTo(shop), 0);
    // CompareTo looks at the id alone, so two unequal objects can still compare as 0.
    EXPECT_EQ(home.CompareTo(one), 0);
}

TEST_F(DataAssetTest, ResourceReferencesLoadOnDemand) {
    folder.Write("assets/resources/Texts/hello.txt", "hi");
    const ResourceTextAsset hello("Texts/hello"), missing("Texts/none");
    EXPECT_EQ(hello.DerivedClassType(), "TextAsset");
    EXPECT_EQ(hello.Load()->text, "hi");
    EXPECT_FALSE(missing.Load());

    // The loads above ran without a runtime; the asynchronous one needs it, because its task
    // resumes from the frame loop.
    Engine::Runtime runtime;
    auto task = hello.LoadAsync();
    EXPECT_FALSE(task.IsCompleted()) << "it yields to the main loop first";
    runtime.RunFrame(1.0 / 60);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->text, "hi");

    Engine::CancellationSource cancel;
    auto cancelled = hello.LoadAsync(cancel.Token());
    // Cancelled while still waiting for its first frame, so the next frame ends the task as
    // cancelled even though the file exists.
    cancel.Cancel();
    runtime.RunFrame(1.0 / 60);
    EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace GameKit
