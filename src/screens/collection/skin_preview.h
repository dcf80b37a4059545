#pragma once

namespace Cadenzo {

struct PlayerSkinConfig;
namespace Style {
struct UiSprite;
}

/// A skin's still picture: the preview inside the skin's folder, else the folder's own picture; nullptr when
/// neither exists.
const Style::UiSprite* SkinPreview(const PlayerSkinConfig& skin);

}  // namespace Cadenzo
