/*
 * Runs one revive offer from its show to its answer. BeforeShow reads the callback and the price,
 * draws the buttons and starts the countdown. A coin tap with enough gold, a successful video, a
 * decline or the timeout then ends the offer: the first to arrive sets _answered, hides the popup
 * and runs the callback. Work that finishes later, such as the button delay or a video, carries
 * the number of its show and compares it with _show.
 */
#include "screens/session/ui_revive.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/ads/rewarded_video.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/ads/ui_skip_it_replacer.h"
#include "screens/session/ui_count_down.h"

namespace Cadenzo {

namespace {
const FirebaseConfigData* Remote() {
    auto* config = FirebaseConfig::Instance();
    return config ? &config->Data() : nullptr;
}
UserDataProfile* Profile() {
    auto* api = UserDataAPI::Static();
    return api ? &api->Profile() : nullptr;
}
// Tolerates an unbound part, so callers need no check of their own.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetState(const Engine::Handle<Engine::VisualStateSwitcher>& switcher, const char* state) {
    if (switcher) switcher->SetState(state);
}

/// The request of a revive video: the current run's song, mode and analytics values.
AdContext GetAdContext() {
    AdContext context = AdContext::Empty();
    context.Location = "replay";
    context.Reward = "revive";
    context.SongPlayType = "replay";
    context.SongSessionId = AnalyticPlayValues::SongSessionId;
    // Without a flow or a session the song fields and the mode keep the values of
    // AdContext::Empty().
    if (auto* flow = CoreLoopContextFlow::Instance(); flow && flow->SongSessionContext()) {
        const SongSessionContext& session = *flow->SongSessionContext();
        if (const auto& song = session.SongConfig()) {
            context.SongConfig.songId = song->SongId();
            context.SongConfig.songName = song->SongName();
            context.SongConfig.unlockType = song->UnlockType();
        }
        context.SongMode = session.GetGameMode() == GameMode::Duet ? "Duet" : "Single";
    }
    // An order of -1 is sent as the text "NULL"; any other number as its digits, so 3 becomes "3".
    context.SongOrder = AnalyticPlayValues::SongOrder == -1 ? "NULL" : std::to_string(AnalyticPlayValues::SongOrder);
    return context;
}
}  // namespace

Engine::Task<> UIRevive::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    // Counted before the arguments are checked, so even a show that fails makes results of earlier
    // shows stale.
    ++_show;
    // Keeps taps without effect until the price and callback of this show are in place.
    _answered = true;
    SetActive(_noThanksButton, false);
    const auto* answer = args.TryGet<ReviveAnswer>(0);
    const auto* price = args.TryGet<int>(1);
    // The callback may be missing, the price may not. A list holding only a callback ends here,
    // with _answered still true.
    if (args.size() < 2 || !price) {
        Engine::Log::Error("UIRevive: args length is not enough");
        Hide();
        co_return;
    }
    onReviveCallback = answer ? *answer : nullptr;
    _price = *price;
    UpdatePriceAndStates();
    ShowCtaHint();
    _canRevive = true;
    // Must come before the countdown starts, because OnSkip returns at once while _answered is
    // true.
    _answered = false;
    if (_countDown) {
        _countDown->SetCountDownAndPlay(
            kCountDown, [](int seconds) { OnCountDownChanged().Invoke(seconds); },
            [this] {
                _canRevive = false;
                OnSkip();
            });
    }
}

Engine::Task<> UIRevive::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Not awaited, so AfterShow ends at once instead of lasting through the delay.
    ShowNoThanksLater(_show).Forget();
    co_return;
}

Engine::Task<> UIRevive::ShowNoThanksLater(int show) {
    SetActive(_noThanksButton, false);
    // If show 1 closes after two seconds and show 2 opens, this wait ends with 1 against 2 and
    // leaves the button alone.
    co_await Engine::Delay(kNoThanksDelay);
    // A show that came after this one waits its own time.
    if (show == _show) SetActive(_noThanksButton, true);
}

// Works out the whole look from the current gold, so the shop's callback can simply call it again.
void UIRevive::UpdatePriceAndStates() {
    const UserDataProfile* profile = Profile();
    const int gold = profile ? profile->Gold() : 0;
    // Gold equal to the price is enough: at a price of 100, 100 gold pays and 99 falls short.
    const bool shortOfGold = gold < _price;
    if (_goldText) {
        _goldText->SetColor(shortOfGold ? _goldTextNotEnoughMaterial : _goldTextMaterial);
        _goldText->SetText(std::to_string(_price));
    }
    // The coin feature is tested first. Without it, or without a profile, the state is AD however
    // much gold there is. With it, 40 gold against a price of 100 gives COIN_AD, and 100 gives
    // COIN.
    const char* state = !(profile && profile->HasCoinFeature()) ? AD : shortOfGold ? COIN_AD : COIN;
    SetState(_btnState, state);
    const FirebaseConfigData* remote = Remote();
    // The string_view makes this compare the text, not the pointers.
    const bool isAbAd = remote && remote->useInGameRevive && std::string_view(state) == AD;
    SetActive(_oldDim, !isAbAd);
    SetActive(_abDimDim, isAbAd);
    SetState(_vsABAd, isAbAd ? "AB_Ad" : "Normal");
    Engine::Log::Info(std::string("useInGameRevive: ") + (isAbAd ? "True" : "False"));
    if (_skipItReplacerOnRivive) _skipItReplacerOnRivive->ShowStageABAd(isAbAd);
}

void UIRevive::ShowCtaHint() {
    const FirebaseConfigData* remote = Remote();
    if (!_ctaHint) return;
    if (!remote || !remote->useInGameRevive) {
        _ctaHint->SetActive(false);
        return;
    }
    _ctaHint->SetActive(true);
    Engine::Transform& hint = _ctaHint->GetTransform();
    // Starts from zero at each show, since the last tween left the scale at 1. The hint stays
    // unseen for 0.6 seconds, then grows for 0.3, and OutBack carries it slightly past full size
    // before it settles.
    hint.SetLocalScale(glm::vec3(0));
    Engine::Tweens::Scale(hint, glm::vec3(1), 0.3f)->SetEase(Engine::Ease::OutBack).SetDelay(0.6f);
    if (_ctaHintText) _ctaHintText->SetText(remote->CTAReviveHint);
}

void UIRevive::OnBuyButtonClick() {
    if (_answered) return;
    // Held first, so that the timeout can't decline the offer while the shop is open.
    if (_countDown) _countDown->PauseCountDown();
    const UserDataProfile* profile = Profile();
    // Gold is read again at the tap, as it may have changed since the buttons were drawn.
    if (!profile || profile->Gold() < _price) {
        // A handle instead of a bare this, because the popup may be gone when the shop calls back.
        Engine::Handle<UIRevive> self(this);
        UIShopMinimalPopup::MinimalPopupArgs shop{true, [self] {
                                                      if (auto* revive = self.Get()) revive->UpdatePriceAndStates();
                                                  }};
        if (auto* views = GameUIManager::Instance())
            views->PushView(std::string(UIViewName::UIShopMinimalPopup), {shop});
        return;
    }
    Answer({true, ReviveResultType::Coin, "Coin"});
}

void UIRevive::OnAdButtonClick() {
    if (_answered) return;
    if (_countDown) _countDown->PauseCountDown();
    Engine::Handle<UIRevive> self(this);
    const int show = _show;
    RewardedVideo::ShowRewardedAd(GetAdContext(), [self, show](RewardedVideoResult result) {
        UIRevive* revive = self.Get();
        // A video that ends after this show was answered or closed pays for nothing.
        if (!revive || revive->_show != show || !result.isSuccess) return;
        // Both results carry the text "Ad"; only the type tells a skip-it item from a watched
        // video.
        revive->Answer(result.isUseSkipit ? ReviveResult{true, ReviveResultType::SkipIt, "Ad"}
                                          : ReviveResult{true, ReviveResultType::Ad, "Ad"});
    });
}

void UIRevive::Answer(const ReviveResult& result) {
    if (_answered || !_canRevive) return;
    // Set before the callback runs. If the callback shows the popup again, BeforeShow reopens it,
    // and setting the flag afterwards would shut that new offer.
    _answered = true;
    if (_countDown) _countDown->PauseCountDown();
    Hide();
    // A copy runs: the receiver may show this popup again.
    if (auto callback = onReviveCallback) callback(result);
}

// Serves both the decline button and the timeout, so it doesn't look at _canRevive, which the
// timeout has already cleared.
void UIRevive::OnSkip() {
    if (_answered) return;
    _answered = true;
    Engine::Log::Info("OnSkip");
    if (_countDown) _countDown->PauseCountDown();
    Hide();
    if (auto callback = onReviveCallback) callback({false, ReviveResultType::None, "Skip"});
}

}  // namespace Cadenzo
