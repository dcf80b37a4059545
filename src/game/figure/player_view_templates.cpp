#include "game/figure/player_view_templates.h"

#include "engine/core/log.h"
#include "engine/graphics/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/platform/resources.h"
#include "engine/scene/game_object.h"
#include "game/figure/player_view_spine.h"
#include "game/figure/player_view_sprite_rdr.h"
#include "kit/skeleton_viewer/spine_renderer_viewer.h"

namespace Cadenzo {

namespace {

std::shared_ptr<const Engine::SkeletonData> LoadSkeleton(const std::string& asset) {
    const auto path = Engine::Resources::Find("PlayerAssets/" + asset + "/skeleton.json");
    if (!path) {
        Engine::Log::Error("Figure skeleton not found: PlayerAssets/" + asset);
        return nullptr;
    }
    std::string error;
    auto data = Engine::SkeletonData::Load(path->string(), error);
    if (!data) Engine::Log::Error("Figure skeleton unreadable: " + error);
    return data;
}

PlayerView* BuildSpine(Engine::GameObject& parent, const std::string& asset) {
    auto& root = parent.CreateChild("PlayerView");
    const bool wasActive = root.ActiveSelf();
    root.SetActive(false);
    auto& skeletonObject = root.CreateChild("Skeleton");
    auto& renderer = skeletonObject.AddComponent<Engine::SkeletonRenderer>();
    renderer.pixelsPerUnit = kFigurePixelsPerUnit;
    renderer.SetSortingOrder(2);
    auto& viewer = skeletonObject.AddComponent<Toolkit::SpinePreviewer::SpineRendererViewer>();
    viewer.skeletonAnimation = &renderer;
    if (auto data = LoadSkeleton(asset)) viewer.ChangeSpineAsset(data);
    auto& view = root.AddComponent<PlayerViewSpine>();
    view._spineViewer = &viewer;
    root.SetActive(wasActive);
    return &view;
}

PlayerView* BuildSprite(Engine::GameObject& parent, const std::string& asset) {
    auto& root = parent.CreateChild("PlayerView");
    const bool wasActive = root.ActiveSelf();
    root.SetActive(false);
    auto& spriteObject = root.CreateChild("Sprite");
    auto& renderer = spriteObject.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSortingOrder(2);
    if (const auto path = Engine::Resources::Find("PlayerAssets/" + asset + "/sprite.png")) {
        if (auto texture = Engine::TextureCache::Shared().Get(path->string())) {
            auto sprite = Engine::Sprite::Whole(texture, kFigurePixelsPerUnit);
            sprite.pivot = {0.5f, 0.f};
            renderer.SetSprite(sprite);
        }
    } else {
        Engine::Log::Error("Figure sprite not found: PlayerAssets/" + asset);
    }
    auto& view = root.AddComponent<PlayerViewSpriteRdr>();
    view._view = &renderer;
    root.SetActive(wasActive);
    return &view;
}

}  // namespace

PlayerViewTemplate MakePlayerViewTemplate(const PlayerSkinLook& look) {
    const std::string asset = look.skinAsset;
    if (look.isSpine) return [asset](Engine::GameObject& parent) { return BuildSpine(parent, asset); };
    return [asset](Engine::GameObject& parent) { return BuildSprite(parent, asset); };
}

}  // namespace Cadenzo
