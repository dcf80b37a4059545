#pragma once

#include "engine/core/task.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Toolkit::UIView {

class UIView;
class UIViewAdapter;

/// A view's template: builds the view's object tree into `root` (an empty, inactive object under the views' parent,
/// named after the view) with a canvas on `root`, wires its references and returns the view component on `root`;
/// nullptr when it cannot.
using ViewTemplate = std::function<UIView*(Engine::GameObject& root)>;

/// Gives the template of an adapter's view. Loaders are shared and hold no state between calls.
class AssetLoaderObject {
public:
    virtual ~AssetLoaderObject() = default;

    /// The template for the adapter's view name, or an empty one.
    virtual Engine::Task<ViewTemplate> LoadUIViewAsset(const UIViewAdapter& viewAdapter) = 0;
    /// The same template, at once.
    virtual ViewTemplate LoadUIViewAssetAsPrefab(const UIViewAdapter& viewAdapter) = 0;
};

}  // namespace Toolkit::UIView
