/*
 * Connects view names to the code that builds the screens, and sets up the router that shows them.
 * One function fills the shared template registry with a builder per name; the other gives the
 * router an adapter per name, all using a single resource loader. The two sides share nothing but
 * the name strings, so a screen has to appear under the same name in both lists. The router is
 * configured while its object is inactive and is switched on at the end.
 */
#include "app/view_registry.h"

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "kit/views/resource_asset_loader_object.h"
#include "kit/views/view_template_registry.h"
#include "screens/collection/ui_collection.h"
#include "screens/discovery/ui_discovery.h"
#include "screens/home/ui_bottom_bar.h"
#include "screens/home/ui_songlist.h"
#include "screens/home/ui_top_bar.h"
#include "screens/progression/ui_feedback.h"
#include "screens/progression/ui_guiding_popup.h"
#include "screens/progression/ui_level_feature_reward.h"
#include "screens/progression/ui_medal_detailed.h"
#include "screens/progression/ui_rate_us.h"
#include "screens/progression/ui_trial_song_popup.h"
#include "screens/progression/ui_tune_box_ad.h"
#include "screens/session/ui_ad_break.h"
#include "screens/session/ui_game_result.h"
#include "screens/session/ui_pause.h"
#include "screens/session/ui_revive.h"
#include "screens/session/ui_touch_sensitivity2.h"
#include "screens/session/ui_tutorial_popup.h"
#include "screens/shop/ui_shop.h"
#include "screens/social/ui_leader_board.h"
#include "screens/social/ui_profile_edit_name.h"
#include "screens/social/ui_profile_user.h"
#include "screens/widgets/plain_views.h"
#include "screens/widgets/ui_loading.h"
#include "screens/widgets/ui_message_popup.h"
#include "screens/widgets/ui_message_yes_no_popup.h"
#include "screens/widgets/ui_setting.h"

#include <string_view>

namespace Cadenzo {

namespace {
/// Every view name of the game; a name whose screen is not built yet shows nothing and says so in the log.
constexpr std::string_view kViewNames[] = {
    UIViewName::UIAdBreak,
    UIViewName::UIBlockScreen,
    UIViewName::UIBottomBar,
    UIViewName::UICollection,
    UIViewName::UIConfirmTouchSencivity,
    UIViewName::UIDiscovery,
    UIViewName::UIDiscoverySongDetail,
    UIViewName::UIFeedback,
    UIViewName::UIGuidingDuetMode,
    UIViewName::UIGuidingStar,
    UIViewName::UILeaderBoard,
    UIViewName::UILevelFeatureReward,
    UIViewName::UIMainBackground,
    UIViewName::UIMedalDetailed,
    UIViewName::UIMessagePopup,
    UIViewName::UIMessageYesNoPopup,
    UIViewName::UIProfileEditName,
    UIViewName::UIProfileUser,
    UIViewName::UIRateUs,
    UIViewName::UIRevive,
    UIViewName::UIShop,
    UIViewName::UIShopMinimalPopup,
    UIViewName::UITopBar,
    UIViewName::UITouchSensitivity2,
    UIViewName::UITrialSongPopup,
    UIViewName::UITuneBoxAd,
    UIViewName::UITutorialPopup,
    UIViewName::Loading,
    UIViewName::UIGameResult,
    UIViewName::UIPause,
    UIViewName::UISetting,
    UIViewName::UISonglist,
};

/// How a view is put away when it hides: a screen whose reveal runs once per instance is destroyed, so that the
/// next show starts fresh; every other one is kept for its next show.
Toolkit::UIView::HideJobState HideJobOf(std::string_view name) {
    // The views are compared by their text, so a name matches wherever its characters are stored.
    // A view whose state is prepared only once per instance belongs in this test; otherwise its
    // second show would begin with what the first one left.
    if (name == UIViewName::UIGameResult || name == UIViewName::UITuneBoxAd)
        return Toolkit::UIView::HideJobState::Destroy;
    // A disabled view keeps its instance, so whatever the screen does not reset for itself is
    // still there at the next show.
    return Toolkit::UIView::HideJobState::Disable;
}

/// The sorting order of the first view shown; each push goes one above the top.
constexpr int kFirstViewOrder = 10;
}  // namespace

// Adding a screen takes an entry here and one in kViewNames: without the second, the loop in
// BuildGameUIManager creates no adapter for it. The names registered here are distinct, so the
// order of the lines carries no meaning.
void RegisterViewTemplates() {
    // The reference is to the shared registry itself and not to a copy, so the entries remain
    // after this function returns.
    auto& registry = *Toolkit::UIView::ViewTemplateRegistry::Shared();
    // The names are string views, which do not convert to std::string implicitly, hence the
    // explicit construction on each line. Only the builder's address is handed over, so this
    // function calls no builder itself.
    registry.Register(std::string(UIViewName::Loading), &BuildLoading);
    registry.Register(std::string(UIViewName::UIBlockScreen), &BuildUIBlockScreen);
    registry.Register(std::string(UIViewName::UIMainBackground), &BuildUIMainBackground);
    registry.Register(std::string(UIViewName::UISetting), &BuildUISetting);
    registry.Register(std::string(UIViewName::UIMessagePopup), &UIMessagePopup::BuildUIMessagePopup);
    registry.Register(std::string(UIViewName::UIMessageYesNoPopup), &UIMessageYesNoPopup::BuildUIMessageYesNoPopup);
    registry.Register(std::string(UIViewName::UIMedalDetailed), &BuildUIMedalDetailed);
    registry.Register(std::string(UIViewName::UITuneBoxAd), &BuildUITuneBoxAd);
    registry.Register(std::string(UIViewName::UILevelFeatureReward), &BuildUILevelFeatureReward);
    registry.Register(std::string(UIViewName::UIGuidingStar), &BuildUIGuidingStar);
    registry.Register(std::string(UIViewName::UIGuidingDuetMode), &BuildUIGuidingDuetMode);
    registry.Register(std::string(UIViewName::UIRateUs), &BuildUIRateUs);
    registry.Register(std::string(UIViewName::UITrialSongPopup), &BuildUITrialSongPopup);
    registry.Register(std::string(UIViewName::UIFeedback), &BuildUIFeedback);
    registry.Register(std::string(UIViewName::UIRevive), &BuildUIRevive);
    registry.Register(std::string(UIViewName::UIPause), &BuildUIPause);
    registry.Register(std::string(UIViewName::UIGameResult), &BuildUIGameResult);
    registry.Register(std::string(UIViewName::UITouchSensitivity2), &BuildUITouchSensitivity2);
    registry.Register(std::string(UIViewName::UIConfirmTouchSencivity), &BuildUIConfirmTouchSencivity);
    registry.Register(std::string(UIViewName::UITutorialPopup), &UITutorialPopup::BuildUITutorialPopup);
    registry.Register(std::string(UIViewName::UIAdBreak), &BuildUIAdBreak);
    // This name is also the router's default view in BuildGameUIManager, so removing the entry
    // would leave the default without a template.
    registry.Register(std::string(UIViewName::UISonglist), &BuildUISonglist);
    registry.Register(std::string(UIViewName::UITopBar), &BuildUITopBar);
    registry.Register(std::string(UIViewName::UIBottomBar), &BuildUIBottomBar);
    registry.Register(std::string(UIViewName::UIDiscovery), &BuildUIDiscovery);
    registry.Register(std::string(UIViewName::UIDiscoverySongDetail), &BuildUIDiscoverySongDetail);
    registry.Register(std::string(UIViewName::UICollection), &BuildUICollection);
    registry.Register(std::string(UIViewName::UIShop), &BuildUIShop);
    registry.Register(std::string(UIViewName::UIShopMinimalPopup), &BuildUIShopMinimalPopup);
    registry.Register(std::string(UIViewName::UILeaderBoard), &BuildUILeaderBoard);
    registry.Register(std::string(UIViewName::UIProfileUser), &BuildUIProfileUser);
    registry.Register(std::string(UIViewName::UIProfileEditName), &BuildUIProfileEditName);
}

// The router is a component of the given object, so the returned reference is valid only as long
// as that object keeps it. The camera and the event system stay the property of the caller's
// scene, while the tab context is shared with the router.
GameUIManager& BuildGameUIManager(Engine::GameObject& object, Engine::Camera& uiCamera,
                                  Engine::EventSystem& eventSystem, std::shared_ptr<ContextUIFlow> contextUIFlow) {
    // Switched off before the component is added, so that the router does not become active with
    // its camera, views and flows still unset.
    object.SetActive(false);
    auto& router = object.AddComponent<GameUIManager>();
    // One loader serves all the views: each call below receives a share of it, so it lives at
    // least as long as anything that keeps one.
    auto loader = std::make_shared<Toolkit::UIView::ResourceAssetLoaderObject>();
    // The hide policy is fixed here, when the adapter is added. UIGameResult, for example, gets
    // Destroy and UISetting gets Disable.
    for (std::string_view name : kViewNames) router.AddViewAdapter(std::string(name), loader, HideJobOf(name));
    // Passed as a handle because the router uses the camera without owning it; the event system
    // below is treated the same way.
    router.SetUICamera(Engine::Handle<Engine::Camera>(uiCamera));
    // With a first order of 10, the views pushed on top of it get 11, then 12, and orders below 10
    // stay free for things drawn underneath.
    router.SetDefaultLayerSetting({0, kFirstViewOrder});
    // Has to be a name from kViewNames, since only those were given an adapter above.
    router.SetDefaultViewName(std::string(UIViewName::UISonglist));
    router.EventSystem = Engine::Handle<Engine::EventSystem>(eventSystem);
    router.ContextUIFlow = std::move(contextUIFlow);
    // The router's flow is created here and nowhere else in this function. Code that must see the
    // same calibration mode, such as the scene registered by RegisterTouchSensitivityScene, has to
    // be given this instance, because a second flow would carry its own mode and its own apply
    // callback.
    router.TouchSensitivityFlow = std::make_shared<TouchSensitivityFlow>();
    // Everything the router needs has to be assigned above this line, because from here on it can
    // run.
    object.SetActive(true);
    return router;
}

}  // namespace Cadenzo
