/*
 * Edits a set of skin names and hands it to a viewer; duplicates collapse, and a null list counts
 * as no names.
 */
#include "kit/samples/skin_by_form.h"

namespace Toolkit::SpinePreviewer {

void SpineViewer::SkinByForm::ChangeSkin(const std::string& name) { childrenSkinDatas = {name}; }

void SpineViewer::SkinByForm::ChangeSkins(const std::vector<std::string>* names) {
    childrenSkinDatas.clear();
    if (names) childrenSkinDatas.insert(names->begin(), names->end());
}

void SpineViewer::SkinByForm::AddSkins(const std::vector<std::string>* names) {
    if (names) childrenSkinDatas.insert(names->begin(), names->end());
}

bool SpineViewer::SkinByForm::RemoveSkins(const std::vector<std::string>* names) {
    if (!names || names->empty()) return true;
    bool all = true;
    // RemoveSkin stands first so that && cannot skip it. With {a, b}, removing {x, a} answers
    // false yet still removes a.
    for (const std::string& name : *names) all = RemoveSkin(name) && all;
    return all;
}

void SpineViewer::SkinByForm::ApplySkinToRender(SpineViewer& skeletonComponent) const {
    // The names go over in the set's sorted order, not the order they were added.
    skeletonComponent.ApplySkins(skinName,
                                 std::vector<std::string>(childrenSkinDatas.begin(), childrenSkinDatas.end()));
}

}  // namespace Toolkit::SpinePreviewer
