/*
 * Loads a skeletal skin in steps that each rely on the one before: the preview file is read and
 * mapped onto PreviewFile, the skeleton it names is found and loaded, and the asset is assembled
 * from both. A step that fails ends the load with null, so a caller gets a complete asset or none.
 */
#include "game/figure/skin_preview_loader.h"

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/graphics/skeleton.h"
#include "engine/platform/resources.h"
#include "game/catalogue/resource_name.h"
#include "kit/skeleton_viewer/spine_preview_asset.h"

namespace Cadenzo {

namespace {

using Toolkit::SpinePreviewer::Builder;
using Toolkit::SpinePreviewer::SpineAnimSequence;
using Toolkit::SpinePreviewer::SpinePreviewAsset;

/// What "preview.json" holds.
struct PreviewFile {
    std::string skeletonDataAsset = "skeleton.json";
    Builder defaultBuilder = Builder::Default();
    std::vector<SpineAnimSequence> animSequences;

    // Ties the JSON keys to the members. The strings are the file format: a member can be renamed
    // freely, but a changed key no longer matches the preview files already written.
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::Fields(Field("skeletonDataAsset", &PreviewFile::skeletonDataAsset),
                              Field("defaultBuilder", &PreviewFile::defaultBuilder),
                              Field("animSequences", &PreviewFile::animSequences));
    }
};

}  // namespace

std::shared_ptr<SpinePreviewAsset> LoadSkinPreviewAsset(const std::string& skinAsset) {
    // The name becomes part of a path, so it is checked first. A refused name gives null without
    // an error line here, as does an absent preview.json.
    if (!IsPlainResourceName(skinAsset)) return nullptr;
    const std::string folder = "PlayerAssets/" + skinAsset + "/";
    const auto text = Engine::Resources::LoadText(folder + "preview.json");
    if (!text) return nullptr;
    PreviewFile file;
    if (const auto read = Engine::Deserialize(*text, file); !read) {
        Engine::Log::Error("Skin preview unreadable: " + folder + "preview.json: " + read.ToString());
        return nullptr;
    }
    // This name comes from the file's contents, so it passes the same check before it is joined to
    // the folder.
    if (!IsPlainResourceName(file.skeletonDataAsset)) {
        Engine::Log::Error("Skin preview names no skeleton file of its folder: " + folder + "preview.json");
        return nullptr;
    }
    const auto path = Engine::Resources::Find(folder + file.skeletonDataAsset);
    if (!path) {
        Engine::Log::Error("Skin skeleton not found: " + folder + file.skeletonDataAsset);
        return nullptr;
    }
    std::string error;
    auto data = Engine::SkeletonData::Load(path->string(), error);
    if (!data) {
        Engine::Log::Error("Skin skeleton unreadable: " + folder + file.skeletonDataAsset + ": " + error);
        return nullptr;
    }
    // The parts are moved out of the parsed file, which must not be read for them afterwards.
    // Sequences are added in file order.
    auto asset = std::make_shared<SpinePreviewAsset>(skinAsset, std::move(data), std::move(file.defaultBuilder));
    for (SpineAnimSequence& sequence : file.animSequences) asset->AddAnimSequence(std::move(sequence));
    return asset;
}

}  // namespace Cadenzo
