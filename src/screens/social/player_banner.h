#pragma once

#include <string>

namespace Engine {
class Image;
}
namespace Cadenzo::Style {
struct UiSprite;
}

namespace Cadenzo {

/// The picture of a player's banner, the resource "Banners/" + `bannerId`; none when the game ships no such
/// picture. The id comes from profiles, other players' too, so only a plain name (letters, digits, '_' and '-')
/// is ever looked up.
const Style::UiSprite* GetBannerSprite(const std::string& bannerId);

/// Shows the banner of `bannerId` on `image`, or hides the image when there is none.
void ShowPlayerBanner(Engine::Image* image, const std::string& bannerId);

}  // namespace Cadenzo
