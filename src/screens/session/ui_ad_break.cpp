#include "screens/session/ui_ad_break.h"

#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "game/ads/ad_break_manager.h"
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
    _icon = sprite;
    Engine::SpriteFrame frame;
    frame.texture = sprite->texture.get();
    const glm::vec2 size(sprite->texture->Width(), sprite->texture->Height());
    const glm::vec4 r = sprite->rect;
    frame.uv = {r.x / size.x, (r.y + r.w) / size.y, (r.x + r.z) / size.x, r.y / size.y};
    frame.size = {r.z, r.w};
    _iconImage->SetSprite(frame);
    _iconImage->SetColor(Engine::Color::White());
}

void UIAdBreak::OnFinished() {
    if (_action) _action();
    Hide();
}

}  // namespace Cadenzo
