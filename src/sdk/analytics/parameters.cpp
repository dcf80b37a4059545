#include "sdk/analytics/parameters.h"

namespace Sdk {

void Parameters::Add(std::string_view key, ParameterValue value) {
    if (ParameterValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    _entries.emplace_back(std::string(key), std::move(value));
}

const ParameterValue* Parameters::Find(std::string_view key) const {
    for (const auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

ParameterValue* Parameters::Find(std::string_view key) {
    for (auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace Sdk
