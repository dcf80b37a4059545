#pragma once

#include "engine/scene/component.h"
#include "kit/debug_panel/gm_gui_concept.h"
#include "kit/debug_panel/gm_registry.h"

#include <memory>
#include <string>
#include <vector>

namespace GameKit::GM {

/// The part of a GM panel that does not depend on its record type: control creation and the operations.
class GMPanelBuilder : public Engine::Component {
public:
    /// Receives the controls; the panel's own object when missing.
    Engine::Handle<Engine::GameObject> contaner;
    std::shared_ptr<const GMGuiConcept> _gmConcept;

    /// The objects of the built controls, in build order.
    const std::vector<Engine::Handle<Engine::GameObject>>& Actionables() const { return _gmActionables; }

protected:
    /// The panel's registered operations, in declaration order.
    virtual std::vector<GMMethod> GMMethods() { return {}; }

    /// Destroys every built control and forgets the shared command line.
    void ClearControls();
    /// Groups by kind (in the order of each kind's first appearance), orders each group by `order`, largest first
    /// (stable), and builds buttons and command entries.
    void DoUIInitMethod();

    /// A control of type C named after the label, as the last child of the container; none without a template.
    template <class C>
    C* CreateControl(const std::string& label) {
        if (!_gmConcept) return nullptr;
        const auto& make = _gmConcept->GetConceptByType<C>();
        if (!make) return nullptr;
        C& control = make(Container());
        control.GetGameObject().SetName(label);
        control.GetGameObject().SetAsLastSibling();
        _gmActionables.emplace_back(control.GetGameObject());
        return &control;
    }

    Engine::GameObject& Container() const;

    std::vector<GMMethod> _methods;  ///< kept alive for the controls bound to them
    std::vector<Engine::Handle<Engine::GameObject>> _gmActionables;
};

}  // namespace GameKit::GM
