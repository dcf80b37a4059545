#pragma once

#include "engine/core/event.h"
#include "game/player/general_statistics_data.h"
#include "kit/views/ui_view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace Cadenzo {

class UIAvatar;
class UIProfileGeneral;
class UIProfileMedals;
class UIProfileRecently;
class UIProfileStatus;

/// A player's profile ("UIProfileUser"): name with its number, place, the general figures, the lifetime medals and
/// the songs played last. Element 0 of the data is the player's statistics (shared or a copy), element 1 whether
/// they are the player's own, element 2 (optional) whether the country (true) or the city is shown.
class UIProfileUser final : public Toolkit::UIView::UIView {
public:
    static constexpr std::size_t RECENT_SLOTS = 3;
    /// The jump to the top after a show: its length, and the position from which it lands at once.
    static constexpr float kJumpSeconds = 0.1f, kJumpLanding = 0.99f;
    /// Room above and below the card inside the scroll view, canvas units.
    static constexpr float kCardMargin = 40;

    /// The popup's vertical content: the card scrolls on a screen shorter than it.
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<UIProfileStatus> _uiProfileStatus;
    Engine::Handle<UIProfileGeneral> _uiProfileGeneral;
    Engine::Handle<UIProfileMedals> _uiProfileMedals;
    Engine::Handle<UIProfileRecently> _uiProfileRecently;
    Engine::Handle<UIAvatar> _uiAvatar;
    Engine::Handle<Engine::GameObject> recentTitle;
    /// The card that holds it all; it ends below the last thing it shows.
    Engine::Handle<Engine::GameObject> card;

    /// The card's height with that many recently played songs, canvas units.
    static float CardHeight(std::size_t recentSongs);

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeHide(Engine::CancellationToken token) override;

    void OnEditNameButtonClick();
    /// The player's own avatar opens the avatar tab of the collection; another player's does nothing.
    void OnAvatarButtonClick();
    void OnCloseButtonClick() { Hide(); }
    bool IsOwner() const { return _isOwner; }

private:
    void OnUserNameChanged(const std::string& name);
    /// Makes the scroll view's content hold the card with its margins, and at least fill the view, so that a card
    /// shorter than the screen stands in its middle.
    void FitScrollContent();
    /// Brings the content to the top over a tenth of a second with the scroll view switched off, then lets the
    /// player scroll again.
    Engine::Task<> JumpToTop();

    std::shared_ptr<const GeneralStatisticsData> _userGeneralStatisticsData;
    bool _isOwner = false;
    bool _isGlobal = true;
    std::optional<std::uint64_t> _nameChanged;
};

Toolkit::UIView::UIView* BuildUIProfileUser(Engine::GameObject& root);

}  // namespace Cadenzo
