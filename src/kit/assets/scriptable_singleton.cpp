/*
 * Helpers for the data asset template: a readable class name for its log messages, and the asset's
 * JSON text.
 */
#include "kit/assets/scriptable_singleton.h"

#include "engine/platform/resources.h"

#include <cxxabi.h>

#include <cstdlib>

namespace GameKit::Detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments go first, since they may contain "::" themselves: "A::B<C::D>" becomes
    // "A::B", then "B".
    if (const auto template_ = name.find('<'); template_ != std::string::npos) name.resize(template_);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::optional<std::string> LoadDataAssetText(std::string_view path) {
    return Engine::Resources::LoadText(path, {".json"});
}

}  // namespace GameKit::Detail
