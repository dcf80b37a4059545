/*
 * Checks a block pool that sorts blocks into size classes and keeps freed ones on lists belonging
 * to the thread that freed them. An allocation takes from the list of its class first. Tests run
 * one after another on the same thread, so blocks freed by an earlier test can still be listed;
 * checks therefore compare with a count taken beforehand, or ask again right after a free.
 */
#include "engine/core/block_pool.h"
#include "engine/core/task.h"
#include "scheduler_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

TEST(BlockPool, FreedBlockServesTheNextAllocationOfItsClass) {
    void* a = BlockPool::Allocate(40);
    BlockPool::Free(a, 40);
    // 40 and 64 bytes share a class; 65 is the next one up.
    void* other = BlockPool::Allocate(65);
    void* b = BlockPool::Allocate(64);
    EXPECT_EQ(b, a);
    EXPECT_NE(other, a);
    BlockPool::Free(b, 64);
    BlockPool::Free(other, 65);
}

TEST(BlockPool, ReusedBlockHoldsAFreshObject) {
    struct Counter {
        int count = 0;
        std::string name = "new";
    };
    std::shared_ptr<Counter> first = MakePooled<Counter>();
    // Kept as a bare address only to compare with, since the reset below destroys the object
    // behind it.
    const void* where = first.get();
    first->count = 7;
    first->name = "a name long enough to live on the heap, not in the string itself";
    first.reset();
    std::shared_ptr<Counter> second = MakePooled<Counter>();
    EXPECT_EQ(second.get(), where);
    EXPECT_EQ(second->count, 0);
    EXPECT_EQ(second->name, "new");
}

TEST(BlockPool, KeepsAtMostItsShareAndLeavesLargeBlocksToTheHeap) {
    constexpr std::size_t size = 1000;
    std::vector<void*> blocks(BlockPool::KEPT_PER_CLASS + 10);
    // All blocks are taken before the first is freed; freeing each at once would pass one block
    // round and never fill the list.
    for (void*& b : blocks) b = BlockPool::Allocate(size);
    for (void* b : blocks) BlockPool::Free(b, size);
    EXPECT_EQ(BlockPool::FreeBlocks(size), BlockPool::KEPT_PER_CLASS);

    BlockPool::Free(BlockPool::Allocate(BlockPool::LARGEST + 1), BlockPool::LARGEST + 1);
    EXPECT_EQ(BlockPool::FreeBlocks(BlockPool::LARGEST + 1), 0u);
}

TEST(BlockPool, ReserveFillsTheClassAhead) {
    constexpr std::size_t size = 1500;
    const std::size_t before = BlockPool::FreeBlocks(size);
    // The second argument is the total wanted, not the number to add.
    BlockPool::Reserve(size, before + 3);
    EXPECT_EQ(BlockPool::FreeBlocks(size), before + 3);
    void* b = BlockPool::Allocate(size);
    EXPECT_EQ(BlockPool::FreeBlocks(size), before + 2);
    BlockPool::Free(b, size);
}

TEST(BlockPool, BlockFreedOnAnotherThreadJoinsThatThreadsListsAndGoesWithThem) {
    void* block = BlockPool::Allocate(100);
    // Counted while the block is out, so an equal count after the join shows that it did not come
    // back here.
    const std::size_t mine = BlockPool::FreeBlocks(100);
    std::size_t theirs = 0;
    // The leak checker sees whether the ending thread gave the block back to the heap.
    std::thread([&] {
        BlockPool::Free(block, 100);
        theirs = BlockPool::FreeBlocks(100);
    }).join();
    EXPECT_EQ(theirs, 1u);
    EXPECT_EQ(BlockPool::FreeBlocks(100), mine);
}

Task<> WaitOnce(const int*& local) {
    int marker = 0;
    local = &marker;  // lives in the coroutine's frame, across the wait
    co_await NextFrame();
    ++marker;
}

TEST(BlockPool, CoroutineStartedAfterAnotherReusesItsFrame) {
    Testing::SchedulerLoop loop;
    auto step = [&] { loop.Step(); };
    const int* first = nullptr;
    const int* second = nullptr;
    Task<> a = WaitOnce(first);
    step();
    ASSERT_TRUE(a.IsSucceeded());
    Task<> b = WaitOnce(second);
    // The coroutine runs up to its first wait inside the call, so second is set before any step.
    // Task a is still held here, so finishing alone has released its frame.
    EXPECT_EQ(second, first);
    step();
    EXPECT_TRUE(b.IsSucceeded());
}

}  // namespace
}  // namespace Engine
