#include "screens/session/ui_ad_break.h"

#include "engine/ui/image.h"
#include "game/ads/ad_break_manager.h"
#include "game/online/remote_image_extension.h"
#include "screens/session/ui_count_down.h"

namespace Cadenzo {

Engine::Task<> UIAdBreak::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (const auto* action = args.TryGet<std::function<void()>>(0)) _action = *action;
    LoadIcon().Forget();
    if (UICountDown* countdown = _uiCountdown.Get())
        countdown->SetCountDownAndPlay(kCountDown, {}, [this] { OnFinished(); });
    return Engine::Task<>::Completed();
}

Engine::Task<> UIAdBreak::LoadIcon() {
    AdBreakManager* manager = AdBreakManager::Instance();
    if (!manager) co_return;
    auto sprite = co_await manager->GetAdBreakIconAsync();
    // Bound to the popup: an icon that comes after the countdown is still put in place while the popup exists.
    if (!sprite || !sprite->texture || !_iconImage) co_return;
    ShowSprite(*_iconImage, std::move(sprite));
    _iconImage->SetColor(Engine::Color::White());
}

void UIAdBreak::OnFinished() {
    if (_action) _action();
    Hide();
}

}  // namespace Cadenzo
