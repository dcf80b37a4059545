/*
 * Takes a name from the input field, checks it and hands it to the player's profile. Opening the
 * view resets the field, message and blocker. Apply trims and validates the text: a refusal shakes
 * the card and recolours the message, while an accepted name starts a coroutine that keeps the
 * blocker up until the profile answers. The coroutine then either hides the view or pushes a
 * message popup.
 */
#include "screens/social/ui_profile_edit_name.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/message_popup_args.h"
#include "game/navigation/ui_view_name.h"
#include "game/online/display_name_rules.h"
#include "game/player/user_data_profile.h"
#include "game/style/palette.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>

namespace Cadenzo {

namespace {
const Engine::Color kInvalid{1, 0.36f, 0.43f};
}  // namespace

Engine::Task<> UIProfileEditName::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    if (inputFieldName) {
        // The limit comes from the same rules that ValidateName applies, so the field and the
        // check agree on the longest name.
        inputFieldName->characterLimit = int(DisplayNameRules::MAX_NAME_LENGTH);
        inputFieldName->SetText("", false);
    }
    SetNormalNameAndColor();
    ShowBlockingUI(false);
    co_return;
}

UIProfileEditName::FailedReason UIProfileEditName::ValidateName(const std::string& name,
                                                                const std::string& currentName) {
    // Sameness is tested first, so a current name that also breaks the length rule is reported as
    // SameName.
    if (DisplayNameRules::IsSameName(name, currentName)) return FailedReason::SameName;
    if (!DisplayNameRules::HasValidLength(name)) return FailedReason::InvalidName;
    return FailedReason::None;
}

void UIProfileEditName::OnApplyButtonClick() {
    // Trimming comes before the check, so outer spaces neither count towards the length nor make
    // the current name look new. A missing field yields an empty string, which goes through the
    // same validation.
    std::string name = DisplayNameRules::Trim(inputFieldName ? inputFieldName->Text() : std::string());
    FailedReason reason = ValidateName(name, UserDataProfile::Instance().GetGeneralStatisticsData().UserName());
    if (reason == FailedReason::None)
        UpdateUserName(std::move(name)).Forget();
    else {
        PlayInvalidNameAnimation();
        SetInvalidNameAndColor(reason);
    }
}

void UIProfileEditName::PlayInvalidNameAnimation() {
    if (!invalidNameShake) return;
    Engine::RectData& rect = Engine::RectOf(*invalidNameShake);
    // The rest position is stored once, at the first refusal, while the object still stands still;
    // reading it on later refusals could pick up a point in mid-swing and let the card drift.
    if (!_shakeRest) _shakeRest = rect.anchoredPosition;
    // The running shake is stopped before the position is put back, so two tweens never write to
    // the same rect.
    if (_invalidNameShakeTween) _invalidNameShakeTween->Kill();
    rect.anchoredPosition = *_shakeRest;
    // Three swings in a tenth of a second, 100 units across and 50 up and down, dying away to rest.
    const Engine::Handle<Engine::GameObject> target = invalidNameShake;
    const glm::vec2 rest = *_shakeRest;
    _invalidNameShakeTween = Engine::Tweens::Value(this, 0, 1, 0.1f, [target, rest](float t) {
        if (!target) return;
        const float fade = 1 - t;
        const float phase = t * 3 * 2 * std::numbers::pi_v<float>;
        // At t = 1/12 the phase is a quarter turn, so the offset is 100 * 11/12, about 92 units
        // sideways, and 0 vertically. At t = 1 the fade is 0 and only the rest position remains.
        Engine::RectOf(*target).anchoredPosition =
            rest + glm::vec2(100 * std::sin(phase), 50 * std::sin(2 * phase)) * fade;
    });
    _invalidNameShakeTween->OnComplete([target, rest] {
        if (target) Engine::RectOf(*target).anchoredPosition = rest;
    });
}

Engine::Task<> UIProfileEditName::UpdateUserName(std::string name) {
    ShowBlockingUI(true);
    // The name is a by-value parameter, so the coroutine owns it across this wait; the click
    // handler that started it has returned by then.
    bool ok = co_await UserDataProfile::Instance().TryUpdateUserName(name);
    ShowBlockingUI(false);
    if (ok) {
        Hide();
        co_return;
    }
    if (auto* router = GameUIManager::Instance())
        router->PushView(std::string(UIViewName::UIMessagePopup),
                         {std::any(UIMessagePopup::MessagePopupArgs{
                             "TROUBLE CONNECTING",
                             "We are unable to connect with the server. Please check your connection and try again",
                             "OK",
                             {}})});
}

void UIProfileEditName::SetInvalidNameAndColor(FailedReason reason) {
    if (!messageText) return;
    messageText->SetColor(kInvalid);
    if (reason == FailedReason::SameName) messageText->SetText(std::string(MESSAGE_SAME_NAME));
    if (reason == FailedReason::InvalidName) messageText->SetText(std::string(DisplayNameRules::MESSAGE_INVALID_NAME));
}

void UIProfileEditName::SetNormalNameAndColor() {
    if (!messageText) return;
    messageText->SetColor(Style::Dim);
    // The InvalidName text doubles as the resting hint, so from this state an InvalidName refusal
    // changes only the colour.
    messageText->SetText(std::string(DisplayNameRules::MESSAGE_INVALID_NAME));
}

void UIProfileEditName::ShowBlockingUI(bool show) {
    if (blockingUI) blockingUI->SetActive(show);
}

}  // namespace Cadenzo
