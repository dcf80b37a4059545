#pragma once

#include "engine/core/log.h"
#include "kit/debug_panel/gm_data_cacher.h"
#include "kit/debug_panel/gm_panel_builder.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace GameKit::GM {

/// A GM panel over the record type T, built on demand from two tables: the panel's operations (GMMethods) and the
/// record's fields and operations (`T::GMFields()`, `T::GMRecordMethods()`). A change made on a field control
/// writes the field, runs its callback and stores the whole record.
template <class T>
class GMToUI : public GMPanelBuilder {
    // Field controls are only ever bound to this record, so the check that their target is a stored record is
    // made here, once, when the panel type is compiled; a control can never show an "Error cast value" label.
    static_assert(std::is_base_of_v<GMDataCacher, T>, "a GM record derives from GMDataCacher");

public:
    /// The record the controls edit; replaced by the stored one when the panel is built.
    std::shared_ptr<T> gmData = std::make_shared<T>();
    bool inited = false;

    /// Builds the panel once per object; later calls do nothing.
    void DoUIInit() {
        if (inited) return;
        GMDataCacher::ApplyLocalData(gmData);
        RefreshUIState();
        inited = true;
    }

    /// Destroys and rebuilds every control.
    void RefreshUIState() {
        ClearControls();
        DoUIInitMethod();
        DoUIInitField();
    }

    static bool IsNumericType(GMValueType type) { return type == GMValueType::Integer || type == GMValueType::Real; }

protected:
    void DoUIInitField() {
        _fields = T::GMFields();
        _recordMethods = T::GMRecordMethods();
        for (const auto& field : _fields) {
            const GMAttributes& a = field.attributes;
            if (!a.IsField()) continue;
            std::vector<std::string> values;
            auto callback = GetMethodBindForField(field, values);
            const std::string label = LableName(a, field.name);
            switch (a.kind) {
                case GMKind::Toogle:
                    if (field.type != GMValueType::Bool) {
                        Engine::Log::Error("Field type name : " + field.name + " must be boolean");
                        break;
                    }
                    Build<ToggleActionable>(label, field, callback, values);
                    break;
                case GMKind::InputField:
                    Build<InputFieldActionable>(label, field, callback, values);
                    break;
                case GMKind::DropdownOptions:
                    if (field.type != GMValueType::Text && !IsNumericType(field.type)) {
                        Engine::Log::Error("Field type name : " + field.name + " must be string or number");
                        break;
                    }
                    Build<DropdownOptionsActionable>(label, field, callback, values);
                    break;
                default:
                    Engine::Log::Info("Field Attributes not found ::" + a.ToString());
                    break;
            }
        }
    }

private:
    const GMRecordMethod<T>* FindRecordMethod(const std::string& name) const {
        for (const auto& m : _recordMethods)
            if (m.name == name) return &m;
        return nullptr;
    }

    /// The field's callback (none when the record has no operation of that name); runs it now when asked to, and
    /// gathers the values a drop-down offers: the descriptor's parameters, then the validate operation's answer.
    std::function<void(T&)> GetMethodBindForField(const GMField<T>& field, std::vector<std::string>& values) {
        const GMAttributes& a = field.attributes;
        const GMRecordMethod<T>* callback = FindRecordMethod(a.callbackMethod.empty() ? field.name : a.callbackMethod);
        std::function<void(T&)> invoke = callback ? callback->callback : nullptr;
        if (invoke && a.callOnInit) invoke(*gmData);
        values = a.parameters;
        if (!a.validateMethod.empty())
            if (const auto* validate = FindRecordMethod(a.validateMethod); validate && validate->validate)
                if (auto extra = validate->validate(*gmData)) values.insert(values.end(), extra->begin(), extra->end());
        return invoke;
    }

    template <class C>
    void Build(const std::string& label, const GMField<T>& field, std::function<void(T&)> callback,
               const std::vector<std::string>& values) {
        C* control = CreateControl<C>(label);
        if (!control) {
            Engine::Log::Error("GMTool2 :: not found prefab by : " + field.attributes.label);
            return;
        }
        std::shared_ptr<T> record = gmData;
        GMFieldBinding binding;
        binding.get = [record, get = field.get] { return get(*record); };
        binding.set = [record, set = field.set](std::string_view text) { return set(*record, text); };
        binding.changed = [record, callback = std::move(callback)] {
            if (callback) callback(*record);
            GMDataCacher::Save(*record);
        };
        control->Binding(label, std::move(binding), values);
    }

    std::vector<GMField<T>> _fields;
    std::vector<GMRecordMethod<T>> _recordMethods;
};

}  // namespace GameKit::GM
