#pragma once

#include "kit/views/asset_loader_object.h"

#include <map>
#include <memory>
#include <string>

namespace Toolkit::UIView {

/// The view templates of the build, by path ("<prefix>/<viewName>"). The app fills the shared one at start-up.
class ViewTemplateRegistry final {
public:
    static const std::shared_ptr<ViewTemplateRegistry>& Shared();

    /// Adds or replaces the template at `path`.
    void Register(std::string path, ViewTemplate builder);
    void Unregister(const std::string& path) { _templates.erase(path); }
    /// The template at `path`, or nullptr.
    const ViewTemplate* Find(const std::string& path) const;

private:
    std::map<std::string, ViewTemplate, std::less<>> _templates;
};

}  // namespace Toolkit::UIView
