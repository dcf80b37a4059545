#include "app/view_registry.h"

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "kit/views/resource_asset_loader_object.h"
#include "kit/views/view_template_registry.h"
#include "screens/progression/ui_medal_detailed.h"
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

Engine::Task<> OpenLoadingWhenReady(GameUIManager* router) {
    // The router starts at the end of the first frame.
    while (!GameUIManager::Instance()) co_await Engine::NextFrame();
    router->GoToScreen(std::string(UIViewName::Loading), {});
}

/// The sorting order of the first view shown; each push goes one above the top.
constexpr int kFirstViewOrder = 10;
}  // namespace

void RegisterViewTemplates() {
    auto& registry = *Toolkit::UIView::ViewTemplateRegistry::Shared();
    registry.Register(std::string(UIViewName::Loading), &BuildLoading);
    registry.Register(std::string(UIViewName::UIBlockScreen), &BuildUIBlockScreen);
    registry.Register(std::string(UIViewName::UIMainBackground), &BuildUIMainBackground);
    registry.Register(std::string(UIViewName::UISetting), &BuildUISetting);
    registry.Register(std::string(UIViewName::UIMessagePopup), &UIMessagePopup::BuildUIMessagePopup);
    registry.Register(std::string(UIViewName::UIMessageYesNoPopup), &UIMessageYesNoPopup::BuildUIMessageYesNoPopup);
    registry.Register(std::string(UIViewName::UIMedalDetailed), &BuildUIMedalDetailed);
    registry.Register(std::string(UIViewName::UILeaderBoard), &BuildUILeaderBoard);
    registry.Register(std::string(UIViewName::UIProfileUser), &BuildUIProfileUser);
    registry.Register(std::string(UIViewName::UIProfileEditName), &BuildUIProfileEditName);
}

GameUIManager& BuildGameUIManager(Engine::GameObject& object, Engine::Camera& uiCamera,
                                  Engine::EventSystem& eventSystem, std::shared_ptr<ContextUIFlow> contextUIFlow) {
    object.SetActive(false);
    auto& router = object.AddComponent<GameUIManager>();
    auto loader = std::make_shared<Toolkit::UIView::ResourceAssetLoaderObject>();
    for (std::string_view name : kViewNames) router.AddViewAdapter(std::string(name), loader);
    router.SetUICamera(Engine::Handle<Engine::Camera>(uiCamera));
    router.SetDefaultLayerSetting({0, kFirstViewOrder});
    router.SetDefaultViewName(std::string(UIViewName::UISonglist));
    router.EventSystem = Engine::Handle<Engine::EventSystem>(eventSystem);
    router.ContextUIFlow = std::move(contextUIFlow);
    object.SetActive(true);
    return router;
}

void ShowFirstScreen(GameUIManager& router) { OpenLoadingWhenReady(&router).Forget(); }

}  // namespace Cadenzo
