#include "screens/session/ui_ad_break.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ads/ad_break_manager.h"
#include "game/online/remote_image_extension.h"
#include "screens/session/ui_count_down.h"

#include <algorithm>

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
    // The icon keeps its own size and shape, scaled down only where it would be larger than its place on the card.
    Engine::RectData& rect = Engine::RectOf(_iconImage->GetGameObject());
    if (!_iconSlot) _iconSlot = rect.sizeDelta;
    const glm::vec2 native = glm::vec2(sprite->rect.z, sprite->rect.w) * (100 / sprite->pixelsPerUnit);
    if (native.x > 0 && native.y > 0)
        rect.sizeDelta = native * std::min(1.f, std::min(_iconSlot->x / native.x, _iconSlot->y / native.y));
    ShowSprite(*_iconImage, std::move(sprite));
    _iconImage->SetColor(Engine::Color::White());
    if (_iconPlaceholder) _iconPlaceholder->SetActive(false);
}

void UIAdBreak::OnFinished() {
    if (_action) _action();
    Hide();
}

}  // namespace Cadenzo
