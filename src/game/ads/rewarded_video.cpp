/*
 * Forwards rewarded-video requests to the function plugged into a single shared slot, or answers
 * them with a failure.
 */
#include "game/ads/rewarded_video.h"

#include "engine/core/log.h"
#include "engine/core/task.h"

namespace Cadenzo {

RewardedVideo::Show& RewardedVideo::ShowSlot() {
    static Show show;
    return show;
}

void RewardedVideo::ShowRewardedAd(AdContext context, Handler onResult) {
    if (ShowSlot()) {
        ShowSlot()(std::move(context), std::move(onResult));
        return;
    }
    Engine::Log::Warning("RewardedVideo: no ad layer is connected; the request for " + context.Reward + " fails");
    // The handler is a parameter, not a capture: the coroutine keeps its parameters, while this
    // temporary lambda is gone before the next frame.
    [](Handler handler) -> Engine::Task<> {
        co_await Engine::NextFrame();
        if (handler) handler({});
    }(std::move(onResult))
                               .Forget();
}

}  // namespace Cadenzo
