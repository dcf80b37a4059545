#pragma once

#include "engine/core/date_time.h"
#include "kit/views/ui_view.h"

#include <functional>
#include <string>

namespace Engine {
class InputField;
}

namespace Cadenzo {

/// The feedback form ("UIFeedback"): a short text sent to the cloud's "Feedbacks". Element 0 of its data is the
/// closed action, run once the form has hidden.
class UIFeedback final : public Toolkit::UIView::UIView {
public:
    /// Seconds between send attempts.
    static constexpr double FEEDBACK_COOLDOWN = 60.0;
    /// The fewest UTF-16 code units a text may have.
    static constexpr int kMinimumLength = 3;

    Engine::Handle<Engine::InputField> _feedbackInputField;
    std::function<void()> _onFeedbackClosed;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterHide(Engine::CancellationToken token) override;

    void OnSendFeedbackButtonClick();
    /// One send attempt of `message`; it outlives the form.
    static Engine::Task<> OnSendFeedbackAsync(std::string message);
    /// Forgets the last attempt (tests; the time lives as long as the process otherwise).
    static void ResetCooldown() { _lastFeedbackTime = Engine::DateTime::MinValue(); }

private:
    static inline Engine::DateTime _lastFeedbackTime = Engine::DateTime::MinValue();
};

Toolkit::UIView::UIView* BuildUIFeedback(Engine::GameObject& root);

}  // namespace Cadenzo
