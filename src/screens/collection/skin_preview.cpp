#include "screens/collection/skin_preview.h"

#include "game/catalogue/skin_data.h"
#include "game/style/sprites.h"

namespace Cadenzo {

const Style::UiSprite* SkinPreview(const PlayerSkinConfig& skin) {
    const auto path = SkinData::GetPreviewPath(skin);
    if (!path) return nullptr;
    if (const auto& preview = Style::Picture(*path + "/preview"); preview.found) return &preview;
    const auto& whole = Style::Picture(*path);
    return whole.found ? &whole : nullptr;
}

}  // namespace Cadenzo
