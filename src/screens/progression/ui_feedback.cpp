/*
 * Sends the player's text to the feedback store and runs the caller's closed action once the form
 * has hidden. Sending is detached from the form: the button starts it and hides the form at once,
 * and the outcome goes only to the log.
 */
#include "screens/progression/ui_feedback.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "engine/platform/device.h"
#include "engine/ui/input_field.h"
#include "game/online/feedback_store.h"

#include <stdexcept>

namespace Cadenzo {

Engine::Task<> UIFeedback::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (const auto* action = args.TryGet<std::function<void()>>(0)) _onFeedbackClosed = *action;
    return Engine::Task<>::Completed();
}

void UIFeedback::OnSendFeedbackButtonClick() {
    // The text is passed by value, so the send does not depend on the input field after Hide.
    OnSendFeedbackAsync(_feedbackInputField ? _feedbackInputField->Text() : std::string()).Forget();
    Hide();
}

Engine::Task<> UIFeedback::OnSendFeedbackAsync(std::string message) {
    // A refused attempt returns without touching the time, so it does not lengthen the wait: after
    // a send at 0 s, one at 30 s is refused and one at 61 s goes through.
    if ((Engine::Clock::UtcNow() - _lastFeedbackTime).TotalSeconds() < FEEDBACK_COOLDOWN) {
        Engine::Log::Warning("You sent too fast, please try again later!");
        co_return;
    }
    // Nobody awaits this task, so failures are caught and logged here.
    try {
        if (Engine::Utf16Length(message) < std::size_t(kMinimumLength)) {
            Engine::Log::Warning("Message must be at least 3 characters long!");
        } else {
            std::shared_ptr<IFeedbackStore> store = IFeedbackStore::Current();
            if (!store) throw std::runtime_error("no document store");
            FeedbackDocument document{store->SignedInUserId(), std::move(message),
                                      Engine::Clock::UtcNow().ToUnixMilliseconds(), Engine::Device::OperatingSystem()};
            co_await store->Add(std::move(document));
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Failed to send feedback: ") + e.what());
    }
    // Whatever the outcome, a text that was too short included, the cooldown starts now.
    _lastFeedbackTime = Engine::Clock::UtcNow();
}

Engine::Task<> UIFeedback::AfterHide(Engine::CancellationToken) {
    // Run once: a later show brings its own action.
    auto closed = std::move(_onFeedbackClosed);
    // Cleared before the call, so an action that shows the form again can set a new one without
    // losing it.
    _onFeedbackClosed = nullptr;
    if (closed) closed();
    return Engine::Task<>::Completed();
}

}  // namespace Cadenzo
