#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/ads/ad_loading_panel.h"
#include "sdk/ads/house_ad_presenter.h"

#include <memory>
#include <optional>

namespace Engine {
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// One house ad on screen: a card for one of the game's own songs, labelled as an ad, over everything. While it
/// shows, game time stands still, the sound is muted and every tap lands on it. App-open ads close at once,
/// interstitials after 2 s; a rewarded ad pays after 5 s and may be left earlier for nothing.
class HouseAd final : public Engine::Component {
public:
    /// The name of the close button, for the driver's player.
    static constexpr const char* kCloseButton = "AdClose";

    /// The format on screen, if any.
    static std::optional<Sdk::AdFormat> ShowingFormat();
    /// An ad is on screen and closing it now loses nothing: it may be closed, and a rewarded one has paid. What a
    /// player that closes ads on its way waits for before it taps kCloseButton.
    static bool DoneWatching();
    /// Builds the ad over every screen of `parent`'s scene.
    static HouseAd& Open(Engine::GameObject& parent, Sdk::HouseAdShow show);

    Engine::Handle<Engine::Label> songName, author, countdown, status;
    Engine::Handle<Engine::Image> cover;
    Engine::Handle<Engine::GameObject> closeButton, countdownRing, rewardBar, placeholder;
    Engine::Handle<Engine::Image> rewardFill, ringFill;

    void OnCloseClick();
    void OnPlayClick();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    /// The first ad on screen holds the game; the last one to close gives it back as it was, unless the game set
    /// its clock in between.
    static void Hold();
    static void Release();

    Sdk::HouseAdShow _show;
    double _elapsed = 0;
    bool _rewarded = false;
    bool _closed = false;
    bool _holding = false;
    static inline int _held = 0;
    static inline float _timeScale = 1;
    static inline bool _muted = false;
    static inline Engine::Handle<HouseAd> _current;
};

/// Builds the card (look only).
HouseAd& BuildHouseAd(Engine::GameObject& parent);
/// The panel shown while an ad loads.
Engine::GameObject& BuildAdLoadingPanel(Engine::GameObject& parent);

/// The application's drawing of house ads and of the ad loading panel, on the persistent scene.
class HouseAdPresenter final : public Sdk::IHouseAdPresenter, public IAdLoadingPanel {
public:
    explicit HouseAdPresenter(Engine::GameObject& parent) : _parent(&parent) {}
    void Present(Sdk::HouseAdShow show) override;
    void PresentDebugger(std::vector<std::string> lines) override;
    void SetLoadingVisible(bool visible) override;

private:
    Engine::Handle<Engine::GameObject> _parent;
    Engine::Handle<Engine::GameObject> _loading;
};

}  // namespace Cadenzo
