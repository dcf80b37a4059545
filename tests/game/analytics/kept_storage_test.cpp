#include "game/analytics/kept_storage.h"

#include <gtest/gtest.h>

#include <vector>

namespace Cadenzo {
namespace {

TEST(KeptStorageTest, ANestedUseGetsItsOwnValueAndTheKeptOneIsReusedAfterwards) {
    KeptStorage<std::vector<int>> storage;
    const int* kept = nullptr;
    {
        auto outer = storage.Take();
        outer->assign(100, 1);
        kept = outer->data();
        {
            auto inner = storage.Take();
            EXPECT_TRUE(inner->empty());
            inner->push_back(2);
        }
        EXPECT_EQ(outer->size(), 100u);  // the nested use wrote elsewhere
        EXPECT_EQ((*outer)[0], 1);
    }
    // Ended uses give the value back: the next one finds its buffer, and so does one after a nested use.
    auto again = storage.Take();
    EXPECT_EQ(again->data(), kept);
    again->clear();
    EXPECT_GE(again->capacity(), 100u);
}

}  // namespace
}  // namespace Cadenzo
