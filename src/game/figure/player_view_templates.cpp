/*
 * Turns a skin's look into a factory that builds its figure under a given parent. The look picks
 * the skeletal or the sprite builder, and BuildView runs it on a root that stays inactive until
 * the view is wired. Pictures are looked up when the factory runs, not when it is made, and a
 * failed lookup is logged while the view is still returned.
 */
#include "game/figure/player_view_templates.h"

#include "engine/core/log.h"
#include "engine/graphics/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/platform/resources.h"
#include "engine/scene/game_object.h"
#include "game/figure/player_view_spine.h"
#include "game/figure/player_view_sprite_rdr.h"
#include "game/figure/skin_preview_loader.h"
#include "kit/skeleton_viewer/spine_renderer_viewer.h"

namespace Cadenzo {

namespace {

/// Builds the view's tree under an inactive root, so that the view wakes with every reference wired.
template <class Build>
PlayerView* BuildView(Engine::GameObject& parent, Build build) {
    auto& root = parent.CreateChild("PlayerView");
    const bool wasActive = root.ActiveSelf();
    root.SetActive(false);
    PlayerView* view = build(root);
    root.SetActive(wasActive);
    return view;
}

PlayerView* BuildSpine(Engine::GameObject& root, const std::string& asset) {
    auto& skeletonObject = root.CreateChild("Skeleton");
    auto& renderer = skeletonObject.AddComponent<Engine::SkeletonRenderer>();
    renderer.pixelsPerUnit = kFigurePixelsPerUnit;
    renderer.SetSortingOrder(2);
    auto& viewer = skeletonObject.AddComponent<Toolkit::SpinePreviewer::SpineRendererViewer>();
    // The renderer has to be in place before BuildDefault below dresses the skeleton.
    viewer.skeletonAnimation = &renderer;
    // The skin's default look goes on with the view, before the figure sets its first state, wherever the
    // parent stands.
    if (auto preview = LoadSkinPreviewAsset(asset)) {
        viewer.SetFormEntry(std::move(preview));
        viewer.BuildDefault();
    } else {
        Engine::Log::Error("Figure skeleton not found: PlayerAssets/" + asset);
    }
    auto& view = root.AddComponent<PlayerViewSpine>();
    view._spineViewer = &viewer;
    return &view;
}

PlayerView* BuildSprite(Engine::GameObject& root, const std::string& asset) {
    auto& spriteObject = root.CreateChild("Sprite");
    auto& renderer = spriteObject.AddComponent<Engine::SpriteRenderer>();
    // The same order that PlayerViewSpriteRdr reports as its start order when it has no sprite.
    renderer.SetSortingOrder(2);
    if (const auto path = Engine::Resources::Find("PlayerAssets/" + asset + "/sprite.png")) {
        if (auto texture = Engine::TextureCache::Shared().Get(path->string())) {
            // A sprite skin stands as tall as a skeletal one, whatever its picture's resolution.
            const float pixelsPerUnit = static_cast<float>(texture->Height()) / kFigureHeight;
            // kFigureHeight is 260 / (200 / 0.7) = 0.91 units. A picture 520 pixels tall gets 520
            // / 0.91, about 571 pixels per unit, and so stands 0.91 units; its width scales alike.
            auto sprite = Engine::Sprite::Whole(texture, pixelsPerUnit);
            sprite.pivot = {0.5f, 0.f};
            renderer.SetSprite(sprite);
        }
    } else {
        Engine::Log::Error("Figure sprite not found: PlayerAssets/" + asset);
    }
    auto& view = root.AddComponent<PlayerViewSpriteRdr>();
    view._view = &renderer;
    return &view;
}

}  // namespace

PlayerViewTemplate MakePlayerViewTemplate(const PlayerSkinLook& look) {
    // Copied because the factory may run long after the look it was made from is gone.
    const std::string asset = look.skinAsset;
    if (look.isSpine)
        return [asset](Engine::GameObject& parent) {
            // Capturing by reference is enough here: BuildView calls the builder before it
            // returns.
            return BuildView(parent, [&](Engine::GameObject& root) { return BuildSpine(root, asset); });
        };
    return [asset](Engine::GameObject& parent) {
        return BuildView(parent, [&](Engine::GameObject& root) { return BuildSprite(root, asset); });
    };
}

}  // namespace Cadenzo
