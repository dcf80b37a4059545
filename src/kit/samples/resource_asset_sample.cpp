/*
 * Loads a sprite or an object template on request and reports a failed load by false or null.
 */
#include "kit/samples/resource_asset_sample.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace GameKit {

bool ResourceAssetSample::LoadSprite() {
    const auto loaded = sprite.Load();
    // A sprite that loads but has no renderer to show it also counts as failure.
    if (!loaded || !spriteRenderer) return false;
    spriteRenderer->SetSprite(loaded->sprite);
    return true;
}

Engine::GameObject* ResourceAssetSample::LoadGameObject() {
    const auto loaded = gameObject.Load();
    if (!loaded || !loaded->build) return nullptr;
    Engine::GameObject& made = loaded->build(GetGameObject());
    Engine::Log::Info("Loaded {} ({})", made.Name(), static_cast<const void*>(&made));
    return &made;
}

void ResourceAssetSample::UnloadUnused() {
    // Only the renderer's sprite is let go here; objects built by LoadGameObject stay in place.
    if (spriteRenderer) spriteRenderer->SetSprite({});
    Engine::Log::Info("Unloaded the sample's resources");
}

}  // namespace GameKit
