#pragma once

#include "engine/core/cancellation.h"
#include "game/navigation/trial_popup_data.h"
#include "kit/views/ui_view.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace Cadenzo {

class AnalyticBtnAdShow;
class UIStatsGroup;

/// The trial-song popup ("UITrialSongPopup"): offers a locked song for one free play, and after that play offers to
/// unlock it by its own lock together with the play's result. Data: element 0 a `TrialPopupData`.
class UITrialSongPopup final : public Toolkit::UIView::UIView {
public:
    static constexpr std::array<const char*, 3> SUB_TRIAL_TEXTS = {"Getting Started", "On the rise", "Top Performer"};
    static constexpr std::array<const char*, 3> TAG_TRIAL_TEXTS = {
        "Let's take it easy with\na fan-favorite hit!", "You're improving fast!\nTry this trending challenge",
        "Ready for your next\nbig challenge?"};
    static constexpr const char* SUB_REWARD_TEXT = "DON\u2019T MISS THE CHANCE";
    static constexpr const char* TAG_REWARD_TEXT = "Congrats! Claim the song\nand your performance";

    /// The main button's looks.
    enum class ButtonState { Trial, Free, Skipit, Ad, Coin };

    Engine::Handle<Engine::Label> _subTrialText;
    Engine::Handle<Engine::Label> _tagTrialText;
    Engine::Handle<Engine::Label> _songName;
    Engine::Handle<Engine::Label> _songAuthor;
    Engine::Handle<Engine::Image> _songIcon;
    Engine::Handle<Engine::Image> _songTag;
    /// The offer step's and the reward step's parts ("Off" and "On").
    Engine::Handle<Engine::GameObject> _offerPart;
    Engine::Handle<Engine::GameObject> _rewardPart;
    /// The trial play's stars, score and medal.
    Engine::Handle<UIStatsGroup> _trialRewardStats;
    /// One object per button state, shown alone.
    std::array<Engine::Handle<Engine::GameObject>, 5> _buttonStates;
    /// The price on the coin button.
    Engine::Handle<Engine::Label> _buttonText;
    /// Whether the main button was really seen while it offers a rewarded video.
    Engine::Handle<AnalyticBtnAdShow> _analyticBtnAdShow;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeHide(Engine::CancellationToken token) override;

    void OnButtonPerform();
    void ClosePopup();

    std::optional<ButtonState> CurrentButtonState() const { return _buttonState; }
    bool HasButtonAction() const { return bool(_onButtonPerform); }
    /// The index of the offer texts a tier shows: tiers past the last text show the last.
    static std::size_t TextIndex(int trialIndex);

private:
    static Engine::Task<> ShowGeneral(Engine::Handle<UITrialSongPopup> self, const SongConfig* song,
                                      Engine::CancellationToken token);
    void FillOffer(const TrialPopupData& data);
    void FillReward(const TrialPopupData& data);
    void SetButtonState(ButtonState state);
    static Engine::Task<> Unlock(Engine::Handle<UITrialSongPopup> self, TrialPopupData data);
    static void LogSongUnlock(const SongConfig& song);

    std::function<void()> _onButtonPerform;
    std::optional<ButtonState> _buttonState;
    std::optional<Engine::CancellationSource> _ctsPerform;
};

Toolkit::UIView::UIView* BuildUITrialSongPopup(Engine::GameObject& root);

}  // namespace Cadenzo
