#include "engine/graphics/texture.h"
#include "engine/platform/paths.h"
#include "game/style/sprites.h"

#include <gtest/gtest.h>

namespace Cadenzo::Style {
namespace {

TEST(PicturesAhead, WhatIsReadAheadIsWhatTheScreensFindAfterwards) {
    Engine::Paths::Configure({});
    PicturesAhead ahead = PicturesAhead::Read({"Icons/app_icon", "UI/glow", "UI/no_such_picture"});
    ASSERT_EQ(ahead.Pictures().size(), 2u);  // the missing one is left out
    const auto logo = ahead.Pictures()[0].second;
    std::weak_ptr<Engine::Texture> glow = ahead.Pictures()[1].second;
    const std::string glowFile = ahead.Pictures()[1].first;
    std::move(ahead).Keep();
    // Still there once nobody else holds them, and found without being read again.
    EXPECT_FALSE(glow.expired());
    EXPECT_EQ(Picture("Icons/app_icon").texture, logo);
    EXPECT_EQ(Engine::TextureCache::Shared().Get(glowFile), glow.lock());
}

}  // namespace
}  // namespace Cadenzo::Style
