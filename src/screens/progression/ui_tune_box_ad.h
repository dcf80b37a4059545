#pragma once

#include "engine/animation/tween.h"
#include "kit/views/ui_view.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace Cadenzo {

class SongConfig;

/// One of the tune box's three ticks: an ad mark, or a tick that punches in.
class UITuneBoxTick final : public Engine::Component {
public:
    enum class StateTuneBox { Ad = 0, Tick = 1 };
    static constexpr double kTickDelaySeconds = 0.8;

    Engine::Handle<Engine::GameObject> _stateAd;
    Engine::Handle<Engine::GameObject> _stateTick;
    Engine::Handle<Engine::GameObject> _punchScale;

    /// `force` shows a tick at once; otherwise it punches in after 0.8 s, with its sound when `playSound`.
    void SetValue(StateTuneBox value, bool force, bool playSound);
    Engine::Task<> PlaySoundTickAsync();
    StateTuneBox Value() const { return _value; }

private:
    StateTuneBox _value = StateTuneBox::Ad;
    Engine::TweenPtr _tweenPunchScale;
};

/// The waiting gift: its body bounces and the whole gift wiggles, while enabled.
class UITuneBoxGiftIdle final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> body;
    float bounceHeight = 10;
    float bounceDuration = 0.6f;
    float wiggleAngle = 5;
    float wiggleDuration = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _tweenBody, _tweenRoot;
};

/// The opening gift: it drops in, waits, and its lid flies open.
class UITuneBoxGiftClaim final : public Engine::Component {
public:
    static constexpr float kDropSeconds = 0.6f;
    static constexpr float kOpenSeconds = 0.6f;
    Engine::Handle<Engine::GameObject> _box;
    Engine::Handle<Engine::GameObject> _lid;

    Engine::Task<> PlayClaimGiftAnimation();
    void PlaySoundGiftFall();
    void PlaySoundGiftOpen();
};

/// The tune-box popup ("UITuneBoxAd"): the day's progress towards a free song in three ticks; the third draws a
/// song, gives it to the player before any animation, opens the gift and offers to play it. Data: element 0 the
/// day's counted tune-box ads modulo 3 as an int, element 1 the close action (`std::function<void()>`).
class UITuneBoxAd final : public Toolkit::UIView::UIView {
public:
    static constexpr const char* MESSAGE_NORMAL = "Thanks for watching! \na free tune is on the way";
    static constexpr const char* MESSAGE_GIFT = "You kept the rhythm going -\nNow enjoy your reward!";
    /// The least height the gift flies up by, in canvas units.
    static constexpr float kGiftFlyHeight = 1300;
    /// How far above `fromY` (anchored at the centre) the gift must go to leave the screen: at least
    /// kGiftFlyHeight, more on screens taller than the reference.
    float FlyHeight(float fromY);

    std::array<Engine::Handle<UITuneBoxTick>, 3> _tunes;
    Engine::Handle<Engine::Label> _textMessage;
    Engine::Handle<Engine::Image> _fillImageGift;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<UITuneBoxGiftIdle> _giftIdle;
    Engine::Handle<UITuneBoxGiftClaim> _giftClaim;
    std::vector<Engine::Handle<Engine::GameObject>> _goHideInGift;
    Engine::Handle<Engine::GameObject> _goSongReward;
    Engine::Handle<Engine::Label> _textSongName;
    Engine::Handle<Engine::Label> _single;
    Engine::Handle<Engine::Image> _imageSongCover;
    Engine::Handle<Engine::CanvasGroup> _canvasGroupSongReward;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    /// Runs the close action, when there is one, then hides; once a show.
    void Hide() override;
    void PlaySongReward();

    int TuneBoxIndex() const { return _tuneBoxIndex; }
    const SongConfig* SongReward() const { return _songReward; }

private:
    void LayoutBox();
    void GetSongReward();
    Engine::Task<> ShowCover(const SongConfig& song);
    Engine::Task<> PerformGift();
    Engine::Task<> ClaimGift();

    int _tuneBoxIndex = 0;
    const SongConfig* _songReward = nullptr;
    std::function<void()> _onClosed;
    /// This show has been closed or its song started: later taps change nothing.
    bool _leaving = false;
};

Toolkit::UIView::UIView* BuildUITuneBoxAd(Engine::GameObject& root);

}  // namespace Cadenzo
