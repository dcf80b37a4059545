#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "kit/assets/media_resources.h"
#include "kit/assets/object_template.h"

namespace Engine {
class SpriteRenderer;
}

namespace GameKit {

/// Shows the resource references: one of each kind, set as data, and actions that load them.
class ResourceAssetSample final : public Engine::Component {
public:
    ResourceGameObject gameObject;
    ResourceAudioClip audioClip;
    ResourceTextAsset textAsset;
    ResourceTexture texture;
    ResourceSprite sprite;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;

    /// Loads the sprite and shows it on the sprite renderer; false when there is none.
    bool LoadSprite();
    /// Builds the object template under this object and logs the new object's name and address.
    Engine::GameObject* LoadGameObject();
    /// Drops what this sample holds; the engine frees an asset with its last holder.
    void UnloadUnused();
};

}  // namespace GameKit
