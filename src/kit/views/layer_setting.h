#pragma once

namespace Engine {
class Canvas;
}

namespace Toolkit::UIView {

/// The place of a view's canvas in drawing order.
struct LayerSetting {
    int sortingLayerID = 0;
    /// Larger is drawn on top within the layer.
    int sortingOrder = 0;

    static LayerSetting FromCanvas(const Engine::Canvas& canvas);
    /// The same layer, one order higher.
    static LayerSetting IncreaseOrder(LayerSetting setting) {
        ++setting.sortingOrder;
        return setting;
    }
    bool operator==(const LayerSetting&) const = default;
};

}  // namespace Toolkit::UIView
