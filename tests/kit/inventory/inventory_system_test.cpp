/*
 * Exercises the inventory's add, find, use and remove rules, its save file, the helpers that work
 * on collectables, and the unlocking of shop items. The inventory keeps items both in a list,
 * which is what gets saved, and in a lookup by id and type, and several tests pin down where the
 * two differ. Its tests share a fixture that redirects the data folder, freezes the clock and
 * collects logged errors. The shop test stands apart: it uses hand-completed tasks and steps the
 * runtime frame by frame.
 */
#include "kit/inventory/inventory_system_so.h"

#include "engine/core/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/runtime.h"
#include "kit/inventory/inventory_system_extensions.h"
#include "kit/inventory/shop_item.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace GameKit {
namespace {

using Engine::Testing::TestFolder;

// The least a collectable needs: an id and a type, which together form the inventory key.
struct Thing final : ICollectable {
    std::string id, type;
    Thing(std::string i, std::string t) : id(std::move(i)), type(std::move(t)) {}
    std::string CollectableID() const override { return id; }
    std::string CollectionType() const override { return type; }
};

class InventoryTest : public ::testing::Test {
protected:
    // The data folder and the clock must be in place before a test body creates items or loads a
    // file, since items take their updatedAt from the clock.
    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        Engine::Clock::Freeze(now);
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed.
    // Paths and clock are static and would otherwise leak into the next test.
    void TearDown() override {
        Engine::Log::SetSink(std::move(previous));
        Engine::Paths::Configure({});
        Engine::Clock::SetSource(nullptr);
    }
    void WriteFile(const std::string& text) { folder.Write("data/DataCached/inventory", text); }

    const Engine::DateTime now{2026, 2, 3, 4, 5, 6, 0, Engine::DateTimeKind::Utc};
    // Expected updatedAt: the ticks with bit 62 set, which marks UTC. Tick counts stay below 2^62,
    // so the OR never disturbs them. It is computed from now, so now must be declared first.
    const std::int64_t stamp = now.Ticks() | (std::int64_t(1) << 62);
    TestFolder folder;
    Engine::Log::Sink previous;
    std::vector<std::string> errors;
    InventorySystemSO inventory;
};

TEST_F(InventoryTest, AddFindUseAndRemoveByKey) {
    auto gem = std::make_shared<InventoryItem>("gem", "CURRENCY", 5);
    EXPECT_EQ(gem->updatedAt, stamp);
    EXPECT_TRUE(inventory.Add(gem));
    // The same id under another type is a separate item; only the pair has to be unique.
    EXPECT_TRUE(inventory.Add(std::make_shared<InventoryItem>("gem", "SKIN")));
    EXPECT_FALSE(inventory.Add(std::make_shared<InventoryItem>("gem", "CURRENCY")));
    EXPECT_FALSE(inventory.Add(nullptr));
    EXPECT_EQ(inventory.Find("gem", "CURRENCY"), gem);
    EXPECT_EQ(inventory.Find("gem", "SKIN")->amount, 1);
    EXPECT_EQ(inventory.Find("gem", "currency"), nullptr) << "keys compare exactly";

    // The item holds 5, so 6 is refused with a logged error, while a negative amount is refused
    // silently. Neither changes the amount, which is why using 2 afterwards leaves 3.
    EXPECT_FALSE(inventory.Use(gem, 6));
    EXPECT_FALSE(inventory.Use(gem, -1));
    EXPECT_TRUE(inventory.Use(gem, 2));
    EXPECT_EQ(gem->amount, 3);
    EXPECT_TRUE(inventory.Use(gem, 3)) << "using all of it removes the item";
    EXPECT_EQ(inventory.Find("gem", "CURRENCY"), nullptr);
    EXPECT_EQ(inventory.inventoryItems.size(), 1u);
    // The item already left when its last 3 were used, so removing it again fails and logs an
    // error.
    EXPECT_FALSE(inventory.Remove(gem));

    // Another object under the same key drops the lookup entry but not the listed object.
    auto listed = inventory.Find("gem", "SKIN");
    EXPECT_TRUE(inventory.Remove(std::make_shared<InventoryItem>("gem", "SKIN")));
    EXPECT_EQ(inventory.Find("gem", "SKIN"), nullptr);
    ASSERT_EQ(inventory.inventoryItems.size(), 1u);
    EXPECT_EQ(inventory.inventoryItems[0], listed);

    // Exactly three errors in this order: the null item and the negative amount are refused
    // without one.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Error Add item: gem.Item already added before", "Not enough gem to use 6",
                                        "Error Remove item: gem.Item not found in inventory"}));
}

TEST_F(InventoryTest, TheFileRoundTripsWithItsPayloadsAndTheLaterDuplicateWins) {
    // The first stamp is 2^62 + 1, the UTC mark over a single tick. A double cannot hold it, so
    // the text comparison below also proves that stamps pass through as whole numbers.
    const std::string text =
        R"({"inventoryItems":[{"id":"a","itemType":"SKIN","amount":1,"updatedAt":4611686018427387905,"data":null},)"
        R"({"id":"a","itemType":"SKIN","amount":2,"updatedAt":5250000000000000000,"data":{"level":2,"tags":["x"]}}],)"
        R"("FileName":"inventory"})";
    WriteFile(text);
    inventory.Initialize();
    // Both entries with the same key stay in the list, while the lookup leads to the later one.
    ASSERT_EQ(inventory.inventoryItems.size(), 2u);
    EXPECT_EQ(inventory.Find("a", "SKIN"), inventory.inventoryItems[1]);
    EXPECT_EQ(inventory.inventoryItems[1]->updatedAt, 5'250'000'000'000'000'000);

    SaveLoadDataExtensions::Save(inventory);
    EXPECT_EQ(TestFolder::Read(CacheUtils::DataPath() / "inventory"), text);
    // A second load and save must give the same bytes, so nothing is reordered, merged or dropped,
    // including the null payload and the duplicate.
    InventorySystemSO again;
    again.Initialize();
    SaveLoadDataExtensions::Save(again);
    EXPECT_EQ(TestFolder::Read(CacheUtils::DataPath() / "inventory"), text);

    // A payload the item already holds is filled in place.
    auto item = std::make_shared<InventoryItem>("b", "SKIN", InventoryItem::EmptyData());
    InventorySystemSO fresh;
    fresh.Add(item);
    EXPECT_EQ(SaveLoadDataExtensions::ToText(fresh),
              R"({"inventoryItems":[{"id":"b","itemType":"SKIN","amount":1,"updatedAt":)" + std::to_string(stamp) +
                  R"(,"data":{}}],"FileName":"inventory"})");
}

TEST_F(InventoryTest, AMalformedFileFailsInitialiseWithAnEmptyLookup) {
    WriteFile(R"({"inventoryItems":[{"id":"a","itemType":"SKIN","amount":"many"}]})");
    // This item shows that the lookup is emptied even when loading fails: it was findable before
    // Initialize and is not afterwards. The file on disk must stay untouched.
    inventory.Add(std::make_shared<InventoryItem>("held", "SKIN"));
    EXPECT_THROW(inventory.Initialize(), SaveFileError);
    EXPECT_EQ(inventory.Find("held", "SKIN"), nullptr);
    EXPECT_EQ(TestFolder::Read(CacheUtils::DataPath() / "inventory"),
              R"({"inventoryItems":[{"id":"a","itemType":"SKIN","amount":"many"}]})");
}

// TryAddOrGet returns true both when it adds and when the item already exists, and hands out the
// same object each time. A caller cannot tell the two cases apart from the result.
TEST_F(InventoryTest, CollectablesAddGetAndCount) {
    const Thing coin("coin", "COIN"), skip("skip", "SKIPIT");
    InventoryItemPtr item;
    EXPECT_TRUE(InventorySystemExtensions::TryAddOrGet(inventory, coin, item));
    EXPECT_EQ(item->amount, 1);
    EXPECT_FALSE(std::filesystem::exists(CacheUtils::DataPath() / "inventory")) << "the owner saves, not the kit";
    InventoryItemPtr same;
    EXPECT_TRUE(InventorySystemExtensions::TryAddOrGet(inventory, coin, same));
    EXPECT_EQ(same, item);

    // Moves the frozen clock on, so that a refreshed updatedAt differs from the one set at
    // creation.
    Engine::Clock::Freeze(now.AddMinutes(1));
    EXPECT_TRUE(InventorySystemExtensions::AddOrUpdateAmount(inventory, coin, 10));
    EXPECT_EQ(item->amount, 11) << "the amount is added";
    EXPECT_EQ(item->updatedAt, now.AddMinutes(1).Ticks() | (std::int64_t(1) << 62));
    EXPECT_TRUE(InventorySystemExtensions::AddOrUpdateAmount(inventory, skip, 3));
    EXPECT_EQ(InventorySystemExtensions::Find(inventory, skip)->amount, 3) << "a new item holds what was added";

    // Using all 3 removes the item, so the later Use and Remove find nothing and return false.
    EXPECT_TRUE(InventorySystemExtensions::Use(inventory, skip, 3));
    EXPECT_FALSE(InventorySystemExtensions::Use(inventory, skip, 1)) << "gone after it was used up";
    EXPECT_FALSE(InventorySystemExtensions::Remove(inventory, skip));
    EXPECT_TRUE(InventorySystemExtensions::Remove(inventory, coin));
}

// A provider whose job ends only when the test completes the TaskSource, which lets the test
// choose the order and outcome of jobs. The counter shows how often a job was started.
class Provider final : public IShopProvider {
public:
    bool able = true;
    int started = 0;
    Engine::TaskSource<bool> job;
    std::string ShopItemID() const override { return "skin"; }
    std::string UnlockType() const override { return "coin"; }
    bool IsAbleToUnlock() const override { return able; }
    Engine::Task<bool> DoUnlockJob() override {
        ++started;
        return job.GetTask();
    }
};

// Providers hands out the optional by reference, so a test can switch between no list, an empty
// list and a filled one.
class Skin final : public IShopItem {
public:
    std::optional<ShopProviders> providers;
    std::string CollectableID() const override { return "skin"; }
    std::string CollectionType() const override { return "SKIN"; }
    std::string ShopItemID() const override { return "skin"; }
    std::string DisplayName() const override { return "Skin"; }
    std::optional<ShopProviders>& Providers() override { return providers; }
};

TEST(ShopItem, UnlockRunsEveryJobOnceWhenAllCan) {
    Engine::Runtime runtime;
    Skin skin;
    // No provider list means the item cannot be unlocked; an empty list means nothing stands in
    // the way, so the result is true. Both finish without a frame.
    auto noList = skin.Unlock();
    ASSERT_TRUE(noList.IsCompleted());
    EXPECT_FALSE(noList.Result());
    skin.providers.emplace();
    auto empty = skin.Unlock();
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.Result());

    auto a = std::make_shared<Provider>(), b = std::make_shared<Provider>();
    skin.providers = ShopProviders{a, b};
    // The second provider refuses, so a job started before all providers were asked would show up
    // in the first one's counter.
    b->able = false;
    auto refused = skin.Unlock();
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(a->started + b->started, 0) << "no job starts when one provider cannot unlock";

    b->able = true;
    auto unlock = skin.Unlock();
    // Both jobs start inside the call to Unlock, before any frame runs.
    EXPECT_EQ(a->started, 1);
    EXPECT_EQ(b->started, 1);
    // One false is enough to make the result false, but the task still waits for the other job
    // before it completes.
    b->job.TrySetResult(false);
    runtime.RunFrame(1.0 / 60);
    EXPECT_FALSE(unlock.IsCompleted()) << "it waits for every job";
    a->job.TrySetResult(true);
    runtime.RunFrame(1.0 / 60);
    ASSERT_TRUE(unlock.IsCompleted());
    EXPECT_FALSE(unlock.Result());

    // New providers are needed because the jobs of the first pair are already completed.
    auto c = std::make_shared<Provider>(), d = std::make_shared<Provider>();
    skin.providers = ShopProviders{c, d};
    auto failing = skin.Unlock();
    // A failed job does not end the wait early either. The task faults only after the second job
    // is done, and Result then rethrows the job's exception.
    c->job.TrySetException(std::make_exception_ptr(std::runtime_error("store down")));
    runtime.RunFrame(1.0 / 60);
    EXPECT_FALSE(failing.IsCompleted());
    d->job.TrySetResult(true);
    runtime.RunFrame(1.0 / 60);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

}  // namespace
}  // namespace GameKit
