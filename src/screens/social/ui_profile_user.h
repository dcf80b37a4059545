#pragma once

#include "engine/core/event.h"
#include "game/player/general_statistics_data.h"
#include "kit/views/ui_view.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

class SongConfig;

/// A player's profile ("UIProfileUser"): name with its number, place, the general figures, the lifetime medals and
/// the songs played last. Element 0 of the data is the player's statistics (shared or a copy), element 1 whether
/// they are the player's own, element 2 (optional) whether the country (true) or the city is shown.
class UIProfileUser final : public Toolkit::UIView::UIView {
public:
    static constexpr std::size_t GENERAL_ROWS = 7;
    static constexpr std::size_t RECENT_SLOTS = 3;

    Engine::Handle<Engine::Label> userNameText, userCityText, initialText;
    Engine::Handle<Engine::Image> avatarImage;
    /// The player's banner at the top of the card; hidden when there is none.
    Engine::Handle<Engine::Image> bannerImage;
    Engine::Handle<Engine::GameObject> editNameButton, recentTitle;
    std::array<Engine::Handle<Engine::Label>, GENERAL_ROWS> generalValues;
    std::array<Engine::Handle<Engine::Image>, GENERAL_ROWS> generalBackgrounds;
    Engine::Handle<Engine::Label> diamondText, platinumText, goldText, scorePerfectCountText;
    std::array<Engine::Handle<Engine::GameObject>, RECENT_SLOTS> recentSlots;
    std::array<Engine::Handle<Engine::Label>, RECENT_SLOTS> recentNames, recentAuthors;
    /// Each slot's song cover, over the default picture; hidden until the cover arrives.
    std::array<Engine::Handle<Engine::Image>, RECENT_SLOTS> recentCovers;
    /// The card that holds it all; it ends below the last thing it shows.
    Engine::Handle<Engine::GameObject> card;

    /// The card's height with that many recently played songs, canvas units.
    static float CardHeight(std::size_t recentSongs);

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeHide(Engine::CancellationToken token) override;

    void OnEditNameButtonClick();
    /// The player's own avatar opens the avatar tab of the collection; another player's does nothing.
    void OnAvatarButtonClick();
    void OnCloseButtonClick() { Hide(); }
    bool IsOwner() const { return _isOwner; }
    /// "dd/MM/yyyy" of the local date; "-" for a player without a join date (0 or less).
    static std::string GetJoinDateToEpochString(std::int64_t epoch);

private:
    void OnUserNameChanged(const std::string& name);
    void InitGeneral(const GeneralStatisticsData& data);
    /// The songs of the catalogue whose ids are given, newest (last) first, one a slot.
    void InitRecently(const std::vector<std::string>& ids);
    /// Shows the cover of `song` (a song of the catalogue) in `slot` when it arrives, unless the slot shows another
    /// song by then.
    Engine::Task<> LoadSongCoverAsync(std::size_t slot, const SongConfig* song);

    std::shared_ptr<const GeneralStatisticsData> _userGeneralStatisticsData;
    bool _isOwner = false;
    bool _isGlobal = true;
    /// The song each recent slot shows; empty for a hidden slot.
    std::array<std::string, RECENT_SLOTS> _recentSongIds;
    std::optional<std::uint64_t> _nameChanged;
};

Toolkit::UIView::UIView* BuildUIProfileUser(Engine::GameObject& root);

}  // namespace Cadenzo
