#pragma once

#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "kit/skeleton_viewer/spine_renderer_viewer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Toolkit::SpinePreviewer {

/// Set-up operations for preview assets and viewers; nothing calls them while the game runs.
class SpinePreviewUltis final {
public:
    /// Every skin name of the asset's skeleton; none when the asset or its data is missing.
    static std::optional<std::vector<std::string>> GetAllSkinName(const SpinePreviewAsset* asset);
    static std::optional<std::vector<std::string>> GetAllAnimationName(const SpinePreviewAsset* asset);
    /// Empty when the asset is missing.
    static std::vector<std::string> GetAllSequenceNames(const SpinePreviewAsset* asset);

    /// A new object named `name` (empty: the asset's name and " Renderer") with a skeleton renderer and a world
    /// viewer showing the asset's default look, under `parent` when given (keeping its world position), else in
    /// `scene`. nullptr (logged) without an asset.
    static SpineRendererViewer* CreateSpineRenderer(const std::shared_ptr<SpinePreviewAsset>& asset, std::string name,
                                                    Engine::GameObject* parent, Engine::Scene* scene = nullptr);
    /// As CreateSpineRenderer, with a UI viewer and " Graphic".
    static SpineGraphicViewer* CreateSpineGraphic(const std::shared_ptr<SpinePreviewAsset>& asset, std::string name,
                                                  Engine::GameObject* parent, Engine::Scene* scene = nullptr);
};

}  // namespace Toolkit::SpinePreviewer
