#pragma once

#include <memory>
#include <string>

namespace Toolkit::SpinePreviewer {
class SpinePreviewAsset;
}

namespace Cadenzo {

/// The preview asset of a skeletal skin whose pictures lie under "PlayerAssets/<skinAsset>/": the folder's
/// "preview.json" names the skeleton file beside it ("skeletonDataAsset") and holds the skin's default look
/// ("defaultBuilder": skins combined in order and the animation looped on track 0) and its animation sequences
/// ("animSequences"). Null when there is no such file; a file that is there but wrong, or whose skeleton does not
/// load, also gives null and an error line saying why.
std::shared_ptr<Toolkit::SpinePreviewer::SpinePreviewAsset> LoadSkinPreviewAsset(const std::string& skinAsset);

}  // namespace Cadenzo
