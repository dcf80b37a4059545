/*
 * Finds view templates by path in a registry that several loaders can share. A builder has to be
 * registered under the path TemplatePath makes before its view is loaded. The asynchronous load
 * runs the immediate one and wraps the answer in a finished task, so a missing template arrives as
 * an empty function, not as a failed task.
 */
#include "kit/views/resource_asset_loader_object.h"

#include "kit/views/ui_view_adapter.h"

namespace Toolkit::UIView {

const std::shared_ptr<ViewTemplateRegistry>& ViewTemplateRegistry::Shared() {
    static const std::shared_ptr<ViewTemplateRegistry> shared = std::make_shared<ViewTemplateRegistry>();
    return shared;
}

void ViewTemplateRegistry::Register(std::string path, ViewTemplate builder) {
    // Registering a path again replaces its earlier builder.
    _templates.insert_or_assign(std::move(path), std::move(builder));
}

const ViewTemplate* ViewTemplateRegistry::Find(const std::string& path) const {
    auto it = _templates.find(path);
    return it == _templates.end() ? nullptr : &it->second;
}

ResourceAssetLoaderObject::ResourceAssetLoaderObject(std::string prefix, std::shared_ptr<ViewTemplateRegistry> registry)
    : _prefix(std::move(prefix)), _registry(std::move(registry)) {}

std::string ResourceAssetLoaderObject::TemplatePath(const std::string& viewName) const {
    if (_prefix.empty()) return viewName;
    std::string path = _prefix;
    while (!path.empty() && path.back() == '/') path.pop_back();
    // Slashes are trimmed on both sides of the joint, so "Views/" and "/Shop" give "Views/Shop".
    std::size_t start = 0;
    while (start < viewName.size() && viewName[start] == '/') ++start;
    return path + "/" + viewName.substr(start);
}

ViewTemplate ResourceAssetLoaderObject::LoadUIViewAssetAsPrefab(const UIViewAdapter& viewAdapter) {
    if (!_registry) return {};
    const ViewTemplate* found = _registry->Find(TemplatePath(viewAdapter.AssetIdentifier()));
    // The caller gets its own copy, which a later Register on the same path does not change.
    return found ? *found : ViewTemplate{};
}

Engine::Task<ViewTemplate> ResourceAssetLoaderObject::LoadUIViewAsset(const UIViewAdapter& viewAdapter) {
    Engine::TaskSource<ViewTemplate> loaded;
    loaded.TrySetResult(LoadUIViewAssetAsPrefab(viewAdapter));
    return loaded.GetTask();
}

}  // namespace Toolkit::UIView
