#include "screens/widgets/time_left_today.h"

#include "engine/core/clock.h"
#include "engine/ui/label.h"
#include "kit/time/timer_extension.h"

namespace Cadenzo {

Engine::Task<> ShowTimeLeftToday(const Engine::Lifetime* /*owner*/, Engine::Handle<Engine::Label> label,
                                 std::string prefix, Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (label)
            label->SetText(prefix + GameKit::TimerExtension::TimeSpanToString(
                                        GameKit::TimerExtension::GetEndOfDayTimeSpan(Engine::Clock::Now())));
        co_await Engine::Delay(1.0, token);
    }
}

}  // namespace Cadenzo
