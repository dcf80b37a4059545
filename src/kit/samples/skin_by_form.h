#pragma once

#include "kit/skeleton_viewer/spine_viewer.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace Toolkit::SpinePreviewer {

/// A look as a set of skin names under one name.
class SpineViewer::SkinByForm final {
public:
    std::string skinName;
    std::set<std::string> childrenSkinDatas;

    const std::set<std::string>& GetAllSkin() const { return childrenSkinDatas; }
    /// The set becomes this one name.
    void ChangeSkin(const std::string& name);
    /// The set becomes these names; none given: emptied.
    void ChangeSkins(const std::vector<std::string>* names);
    void AddSkin(const std::string& name) { childrenSkinDatas.insert(name); }
    /// None given: nothing.
    void AddSkins(const std::vector<std::string>* names);
    bool RemoveSkin(const std::string& name) { return childrenSkinDatas.erase(name) > 0; }
    /// True when none or no names are given; otherwise true only when every name was removed (all are tried).
    bool RemoveSkins(const std::vector<std::string>* names);
    /// The set's skins, combined under `skinName`, onto the viewer's skeleton.
    void ApplySkinToRender(SpineViewer& skeletonComponent) const;
};

}  // namespace Toolkit::SpinePreviewer
