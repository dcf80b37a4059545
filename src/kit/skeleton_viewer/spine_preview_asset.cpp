/*
 * Finds animation sequences by name and deletes them by position, ignoring an index past the end.
 */
#include "kit/skeleton_viewer/spine_preview_asset.h"

namespace Toolkit::SpinePreviewer {

const SpineAnimSequence* SpinePreviewAsset::GetAnimSequence(const std::string& name) const {
    for (const SpineAnimSequence& s : _animSequences)
        if (s.name == name) return &s;
    return nullptr;
}

void SpinePreviewAsset::DeleteAnimSequence(std::size_t index) {
    // Later sequences move down one place, so indexes and pointers kept from before may no longer
    // fit.
    if (index < _animSequences.size())
        _animSequences.erase(_animSequences.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Toolkit::SpinePreviewer
