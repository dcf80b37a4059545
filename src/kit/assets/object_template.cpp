/*
 * Keeps a process-wide table from path to builder; Find hands out a copy, so a later Register or
 * Unregister does not affect it.
 */
#include "kit/assets/object_template.h"

namespace GameKit {

std::map<std::string, ObjectTemplate, std::less<>>& ObjectTemplates::Table() {
    // Built on first use, so a registration during static initialisation also finds a ready table.
    static std::map<std::string, ObjectTemplate, std::less<>> table;
    return table;
}

void ObjectTemplates::Register(std::string path, std::function<Engine::GameObject&(Engine::GameObject&)> build) {
    Table().insert_or_assign(std::move(path), ObjectTemplate{std::move(build)});
}

void ObjectTemplates::Unregister(const std::string& path) { Table().erase(path); }

std::optional<ObjectTemplate> ObjectTemplates::Find(std::string_view path) {
    const auto it = Table().find(path);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

}  // namespace GameKit
