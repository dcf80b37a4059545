/*
 * Checks the starting texts of an ad context and the order in which a faked ad outcome calls the
 * handlers of an AdCallback.
 */
#include "game/ads/ad_callback.h"
#include "game/ads/ad_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cadenzo {
namespace {

TEST(AdContextTest, EveryEmptyContextIsNewAndHoldsNullTexts) {
    AdContext a = AdContext::Empty();
    AdContext b = AdContext::Empty();
    // Changing one context must not show in the other, which it would if Empty gave out a shared
    // object. The default is the four-letter text NULL, not an empty string.
    a.Location = "shop";
    EXPECT_EQ(b.Location, "NULL");
    for (const std::string* text :
         {&b.SongPlayType, &b.SongOrder, &b.SongMode, &b.Reward, &b.Metadata, &b.SongSessionId, &b.SongConfig.songId,
          &b.SongConfig.songName, &b.SongConfig.unlockType})
        EXPECT_EQ(*text, "NULL");
}

TEST(AdCallbackTest, AFakeOutcomePlaysTheWholeSequence) {
    for (const bool success : {true, false}) {
        // The callback is new in each pass, so handlers from the first outcome do not answer the
        // second. The result comes last in both, and a failure skips opened, watched and closed.
        AdCallback callback;
        std::vector<std::string> heard;
        callback.onOpened.Add([&] { heard.push_back("opened"); });
        callback.onWatched.Add([&] { heard.push_back("watched"); });
        callback.onFailed.Add([&] { heard.push_back("failed"); });
        callback.onClosed.Add([&] { heard.push_back("closed"); });
        callback.onAdResult.Add([&](bool ok) { heard.push_back(ok ? "result true" : "result false"); });
        callback.FakeAdResult(success);
        if (success)
            EXPECT_EQ(heard, (std::vector<std::string>{"opened", "watched", "closed", "result true"}));
        else
            EXPECT_EQ(heard, (std::vector<std::string>{"failed", "result false"}));
    }
    AdCallback silent;
    silent.FakeAdResult(true);  // no handlers: nothing happens
}

}  // namespace
}  // namespace Cadenzo
