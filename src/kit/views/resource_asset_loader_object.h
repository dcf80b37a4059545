#pragma once

#include "kit/views/asset_loader_object.h"
#include "kit/views/view_template_registry.h"

#include <memory>
#include <string>

namespace Toolkit::UIView {

/// Reads templates from the registry under a prefix: the path is the view name alone when the prefix is empty,
/// otherwise the prefix and the view name joined by one '/'.
class ResourceAssetLoaderObject final : public AssetLoaderObject {
public:
    explicit ResourceAssetLoaderObject(std::string prefix = {},
                                       std::shared_ptr<ViewTemplateRegistry> registry = ViewTemplateRegistry::Shared());

    /// Already completed.
    Engine::Task<ViewTemplate> LoadUIViewAsset(const UIViewAdapter& viewAdapter) override;
    ViewTemplate LoadUIViewAssetAsPrefab(const UIViewAdapter& viewAdapter) override;

    std::string TemplatePath(const std::string& viewName) const;

private:
    std::string _prefix;
    std::shared_ptr<ViewTemplateRegistry> _registry;
};

}  // namespace Toolkit::UIView
