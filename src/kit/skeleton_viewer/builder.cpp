/*
 * Edits the optional skin list of a look, keeping each name added here unique. The list stays
 * absent until the first AddSkin.
 */
#include "kit/skeleton_viewer/builder.h"

#include <algorithm>

namespace Toolkit::SpinePreviewer {

Builder& Builder::Default() {
    // One object for the whole program: a change made through the reference shows in later copies
    // of the default look.
    static Builder shared{"default", std::vector<std::string>{}, ""};
    return shared;
}

bool Builder::HasSkin(const std::string& name) const {
    return Skins && std::find(Skins->begin(), Skins->end(), name) != Skins->end();
}

bool Builder::AddSkin(const std::string& name) {
    if (!Skins) Skins.emplace();
    if (HasSkin(name)) return false;
    Skins->push_back(name);
    return true;
}

bool Builder::RemoveSkin(const std::string& name) {
    if (!Skins) return false;
    auto it = std::find(Skins->begin(), Skins->end(), name);
    if (it == Skins->end()) return false;
    Skins->erase(it);
    return true;
}

}  // namespace Toolkit::SpinePreviewer
