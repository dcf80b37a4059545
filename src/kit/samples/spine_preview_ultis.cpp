/*
 * Lists the names inside a preview asset and creates viewer objects for it. Both public create
 * calls go through one template, which picks a place for the object, adds the skeleton component
 * and the viewer, and activates the object only once the look is set.
 */
#include "kit/samples/spine_preview_ultis.h"

#include "engine/core/log.h"
#include "engine/graphics/skeleton.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Toolkit::SpinePreviewer {

std::optional<std::vector<std::string>> SpinePreviewUltis::GetAllSkinName(const SpinePreviewAsset* asset) {
    // No value means there is no skeleton data to ask, which differs from a skeleton that lists no
    // skins.
    if (!asset || !asset->SkeletonDataAsset()) return std::nullopt;
    return asset->SkeletonDataAsset()->SkinNames();
}

std::optional<std::vector<std::string>> SpinePreviewUltis::GetAllAnimationName(const SpinePreviewAsset* asset) {
    if (!asset || !asset->SkeletonDataAsset()) return std::nullopt;
    return asset->SkeletonDataAsset()->AnimationNames();
}

// Unlike the two queries above, a null asset gives an empty list here.
std::vector<std::string> SpinePreviewUltis::GetAllSequenceNames(const SpinePreviewAsset* asset) {
    std::vector<std::string> names;
    if (asset)
        for (const SpineAnimSequence& s : asset->AnimSequences()) names.push_back(s.name);
    return names;
}

namespace {
// V is the viewer type and names its own skeleton component type. Null comes back for a missing
// asset, which is logged, or when there is no place to create in, which is not.
template <class V>
V* Create(const std::shared_ptr<SpinePreviewAsset>& asset, std::string name, Engine::GameObject* parent,
          Engine::Scene* scene, const char* suffix) {
    if (!asset) {
        Engine::Log::Error("Spine Preview Asset is NULL");
        return nullptr;
    }
    // The active scene is used only when the caller gives neither a scene nor a parent.
    if (!scene && !parent)
        scene = Engine::SceneManager::Current() ? Engine::SceneManager::Current()->ActiveScene() : nullptr;
    if (!scene && !parent) return nullptr;
    // An asset named "hero" with the suffix " Renderer" gives "hero Renderer".
    if (name.empty()) name = asset->Name() + suffix;
    // A parent wins over a given scene: the object is created in the parent's own scene and then
    // attached.
    Engine::GameObject& object = parent ? parent->GetScene().CreateObject(name) : scene->CreateObject(name);
    // Kept inactive while components are added and filled, so the viewer does not become active
    // before it has its asset and skin.
    object.SetActive(false);
    if (parent) object.SetParent(parent, true);
    object.AddComponent<typename V::SkeletonComponentType>();
    V& viewer = object.AddComponent<V>();
    viewer.SetFormEntry(asset);
    viewer.BuildDefault();
    const Builder& look = asset->DefaultBuilder();
    // Only the first skin of the default look is applied; without any, the initial skin is left as
    // it is.
    if (look.Skins && !look.Skins->empty()) viewer.SetInitalSkin(look.Skins->front());
    object.SetActive(true);
    return &viewer;
}
}  // namespace

SpineRendererViewer* SpinePreviewUltis::CreateSpineRenderer(const std::shared_ptr<SpinePreviewAsset>& asset,
                                                            std::string name, Engine::GameObject* parent,
                                                            Engine::Scene* scene) {
    return Create<SpineRendererViewer>(asset, std::move(name), parent, scene, " Renderer");
}

SpineGraphicViewer* SpinePreviewUltis::CreateSpineGraphic(const std::shared_ptr<SpinePreviewAsset>& asset,
                                                          std::string name, Engine::GameObject* parent,
                                                          Engine::Scene* scene) {
    return Create<SpineGraphicViewer>(asset, std::move(name), parent, scene, " Graphic");
}

}  // namespace Toolkit::SpinePreviewer
