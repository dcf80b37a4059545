#include "screens/widgets/time_left_today.h"

#include "engine/core/clock.h"
#include "engine/ui/label.h"
#include "kit/time/timer_extension.h"

namespace Cadenzo {

// `owner` binds the task (a coroutine's first Lifetime argument), so the body has no use for it.
Engine::Task<> ShowTimeLeftToday(const Engine::Lifetime* /*owner*/, Engine::Handle<Engine::Label> label,
                                 Engine::CancellationToken token, std::optional<std::string> cancelledText) {
    try {
        while (!token.IsCancellationRequested()) {
            if (label)
                label->SetText(GameKit::TimerExtension::TimeSpanToString(
                    GameKit::TimerExtension::GetEndOfDayTimeSpan(Engine::Clock::Now())));
            co_await Engine::Delay(1.0, token);
        }
    } catch (const Engine::OperationCanceled&) {
        // Cancelled between two ticks: the wait gave up at once.
    }
    if (cancelledText && label) label->SetText(*cancelledText);
}

}  // namespace Cadenzo
