/*
 * Gives callers one spelling for the string keys by which views are pushed, hidden and tested, so
 * a mistyped name fails to compile instead of failing to match at run time. The constants are
 * views of literals and stay valid for the whole run; the router copies them into std::string
 * before passing them on.
 */
#pragma once

#include <string_view>

namespace Cadenzo {

/// The view names of the game's screens. A view name also names the screen's template in the view registry; it is
/// the screen's class name, except the loading screen's.
struct UIViewName final {
    static constexpr std::string_view UIAdBreak = "UIAdBreak";
    // The router hides this view at the end of its start, before it attaches the handlers that
    // play the popup sounds.
    static constexpr std::string_view UIBlockScreen = "UIBlockScreen";
    static constexpr std::string_view UIBottomBar = "UIBottomBar";
    static constexpr std::string_view UICollection = "UICollection";
    static constexpr std::string_view UIConfirmTouchSencivity = "UIConfirmTouchSencivity";
    static constexpr std::string_view UIDiscovery = "UIDiscovery";
    static constexpr std::string_view UIDiscoverySongDetail = "UIDiscoverySongDetail";
    static constexpr std::string_view UIFeedback = "UIFeedback";
    static constexpr std::string_view UIGuidingDuetMode = "UIGuidingDuetMode";
    static constexpr std::string_view UIGuidingStar = "UIGuidingStar";
    static constexpr std::string_view UILeaderBoard = "UILeaderBoard";
    static constexpr std::string_view UILevelFeatureReward = "UILevelFeatureReward";
    // Pushed before a tab's screen and bars, so that those land above it.
    static constexpr std::string_view UIMainBackground = "UIMainBackground";
    static constexpr std::string_view UIMedalDetailed = "UIMedalDetailed";
    static constexpr std::string_view UIMessagePopup = "UIMessagePopup";
    static constexpr std::string_view UIMessageYesNoPopup = "UIMessageYesNoPopup";
    static constexpr std::string_view UIProfileEditName = "UIProfileEditName";
    static constexpr std::string_view UIProfileUser = "UIProfileUser";
    static constexpr std::string_view UIRateUs = "UIRateUs";
    static constexpr std::string_view UIRevive = "UIRevive";
    static constexpr std::string_view UIShop = "UIShop";
    static constexpr std::string_view UIShopMinimalPopup = "UIShopMinimalPopup";
    static constexpr std::string_view UITopBar = "UITopBar";
    static constexpr std::string_view UITouchSensitivity2 = "UITouchSensitivity2";
    static constexpr std::string_view UITrialSongPopup = "UITrialSongPopup";
    static constexpr std::string_view UITuneBoxAd = "UITuneBoxAd";
    // The waiting tutorial calls test this name frame by frame and go on once it is no longer
    // shown.
    static constexpr std::string_view UITutorialPopup = "UITutorialPopup";
    // The one constant whose value differs from its identifier.
    static constexpr std::string_view Loading = "UILoading";
    static constexpr std::string_view UIGameResult = "UIGameResult";
    static constexpr std::string_view UIPause = "UIPause";
    static constexpr std::string_view UISetting = "UISetting";
    // ViewNameOfTab spells this value out itself, as it does for the other tab screens, so a
    // change here needs the same change there.
    static constexpr std::string_view UISonglist = "UISonglist";
};

}  // namespace Cadenzo
