/*
 * Checks the life of pooled items: warming up, handing out, returning, clearing and failing
 * creation. Items are components on scene objects, made by a factory that counts its calls, so the
 * count shows whether an item was reused or newly made. An item returns itself through the holder
 * that its pool has set on it.
 */
#include "kit/pools/single_pool.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

namespace Orvak::Kit::GamePool {
namespace {

// Counts the callbacks, so that tests can tell how often an item was handed out and returned.
class Item final : public MonoPoolElement, public IPoolCallbackReceiver {
public:
    int provided = 0, returned = 0;
    void OnItemProvied() override { ++provided; }
    void OnItemReturned() override { ++returned; }
};

struct SinglePoolTest : ::testing::Test {
    Engine::Runtime runtime;
    Engine::GameObject* container = nullptr;
    int made = 0;
    // Declared after the runtime and so destroyed before it, while the scene objects the items
    // live on still exist.
    std::unique_ptr<SinglePool<Item>> pool;
    Engine::Log::Sink previous;

    void SetUp() override {
        previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        runtime.Scenes().Register("S", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("S");
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        container = &runtime.Scenes().ActiveScene()->CreateObject("Pool");
        pool = std::make_unique<SinglePool<Item>>(
            [this](Engine::GameObject& parent) -> Item& {
                ++made;
                return parent.CreateChild("item").AddComponent<Item>();
            },
            container);
    }
    void TearDown() override { Engine::Log::SetSink(std::move(previous)); }
};

TEST_F(SinglePoolTest, WarmUpFillsToATotal) {
    // The argument is a total, not an increment: 4 are made, then 6 more, then none. Adding them
    // up would give 17.
    pool->Wramup(4);
    pool->Wramup(10);
    pool->Wramup(3);
    EXPECT_EQ(made, 10);
    EXPECT_EQ(pool->Pool().Count(), 10);
}

TEST_F(SinglePoolTest, ItemsComeBackInactiveUnderTheContainerAndAreReused) {
    Item* a = pool->Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->provided, 1);
    auto& elsewhere = runtime.Scenes().ActiveScene()->CreateObject("Track");
    // Moves and activates the item as a user would, so the release has something to undo.
    a->GetGameObject().SetParent(&elsewhere);
    a->GetGameObject().SetActive(true);
    a->ReleaseMe();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetGameObject().Parent(), container);
    pool->Release(a);  // twice: one free entry, two callbacks
    EXPECT_EQ(a->returned, 2);
    // If the double release had stored the item twice, the second Get would return it again and
    // two users would share one object. Instead a second item is made.
    EXPECT_EQ(pool->Get(), a);
    EXPECT_EQ(pool->Get() == a, false);
    EXPECT_EQ(made, 2);
}

TEST_F(SinglePoolTest, AStrayElementDestroysItselfAndClearDestroysEverything) {
    auto& stray = container->CreateChild("stray").AddComponent<Item>();
    // Handles turn false once their object is destroyed, where a raw pointer would dangle.
    Engine::Handle<Engine::GameObject> strayObject(stray.GetGameObject());
    stray.ReleaseMe();  // no holder
    Item* a = pool->Get();
    Engine::Handle<Engine::GameObject> item(a->GetGameObject());
    // The item was never released, so this shows that Clear also destroys items in use.
    pool->Clear();
    runtime.RunFrame(1.0 / 60);
    EXPECT_FALSE(strayObject);
    EXPECT_FALSE(item);
    pool->Get();
    // One item from before Clear and one after it; the stray was created without the factory.
    EXPECT_EQ(made, 2);
}

TEST_F(SinglePoolTest, TheHolderIsSetOnce) {
    Item* a = pool->Get();
    SinglePool<Item> other([](Engine::GameObject& p) -> Item& { return p.AddComponent<Item>(); }, container);
    // The second call must be ignored, or the item would later be released into a pool that did
    // not make it.
    a->SetHolder(&other);
    EXPECT_EQ(a->Holder(), pool.get());
}

TEST_F(SinglePoolTest, AWarmUpWhoseCreationFailsStopsWithAnError) {
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view m) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(m);
    });
    int calls = 0;
    PoolProviderT<Item> provider(
        [&]() -> Item* {
            // The third creation fails. Warming up must stop there, keeping the two good items,
            // and not go on trying until it has five.
            if (++calls > 2) return nullptr;
            return &container->CreateChild("item").AddComponent<Item>();
        },
        nullptr, nullptr, nullptr);
    provider.WarmUp(5);
    EXPECT_EQ(provider.Count(), 2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(errors, std::vector<std::string>{"PoolProvider [WarmUp] || item GET is NULL"});
}

}  // namespace
}  // namespace Orvak::Kit::GamePool
