/*
 * Asks for a rating and lets the player answer once per show: rate, give feedback or leave. The
 * answered flag makes later taps do nothing, and whichever handler wins takes the closing action
 * out of the view. Rating hands it to a review flow that can outlast the popup, feedback passes it
 * on to the next view, and leaving runs it at once.
 */
#include "screens/progression/ui_rate_us.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_profile.h"
#include "sdk/review/in_app_review.h"

namespace Cadenzo {

Engine::Task<> UIRateUs::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (const auto* action = args.TryGet<std::function<void()>>(0)) _onRatingClosed = *action;
    _answered = false;
    if (_blockScreen) _blockScreen->SetActive(false);
    UserDataProfile::Instance().SetRatingFirstTimeRating(true);
    return Engine::Task<>::Completed();
}

void UIRateUs::RunClosed() {
    // The song list waits for this action: it runs once, whichever way the player leaves.
    auto closed = std::move(_onRatingClosed);
    // Emptied before the call, so an action that leads back here finds nothing to run a second
    // time.
    _onRatingClosed = nullptr;
    if (closed) closed();
}

void UIRateUs::OnRateUsButtonClick() {
    if (_answered) return;
    _answered = true;
    if (_blockScreen) _blockScreen->SetActive(true);
    // The flow holds the closed action itself, so that the song list's wait ends even if the prompt goes first.
    auto closed = std::move(_onRatingClosed);
    _onRatingClosed = nullptr;
    ReviewFlow(Engine::Handle<UIRateUs>(this), std::move(closed)).Forget();
}

// Reaches the view only through the handle and tests it after the waits, because the popup may be
// gone by then. The action is a parameter, so it lives as long as the flow does.
Engine::Task<> UIRateUs::ReviewFlow(Engine::Handle<UIRateUs> self, std::function<void()> closed) {
    const Sdk::ReviewRequestResult request = co_await Sdk::IInAppReview::Current().RequestReviewFlow();
    if (request.error != Sdk::ReviewErrorCode::NoError) {
        Engine::Log::Error(std::string(Sdk::ToString(request.error)));
        Sdk::IInAppReview::Current().OpenStorePage();
    } else {
        const Sdk::ReviewErrorCode launch = co_await Sdk::IInAppReview::Current().LaunchReviewFlow(request.ticket);
        if (launch != Sdk::ReviewErrorCode::NoError) {
            Engine::Log::Error("Error when showing review: " + std::string(Sdk::ToString(launch)));
            Sdk::IInAppReview::Current().OpenStorePage();
        }
    }
    if (self && self->_blockScreen) self->_blockScreen->SetActive(false);
    // Reached after a failed request or launch as well, so opening the store page also counts as
    // rated.
    if (!UserDataProfile::IsInstanceNull()) UserDataProfile::Instance().SetRated(true);
    if (closed) closed();
    if (self) self->Hide();
}

void UIRateUs::OnFeedbackButtonClick() {
    if (_answered) return;
    _answered = true;
    UserDataProfile::Instance().SetRated(true);
    auto closed = std::move(_onRatingClosed);
    _onRatingClosed = nullptr;
    if (GameUIManager* router = GameUIManager::Instance())
        router->PushView(std::string(UIViewName::UIFeedback), {std::move(closed)});
    Hide();
}

void UIRateUs::HideAndCallback() {
    // Leaving this way does not mark the player as having rated.
    if (_answered) return;
    _answered = true;
    RunClosed();
    Hide();
}

}  // namespace Cadenzo
