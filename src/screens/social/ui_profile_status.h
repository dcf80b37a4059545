#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine
namespace Cadenzo::Style {
struct UiSprite;
}

namespace Cadenzo {

class RectSizeFilter;

/// The header of a profile: the name with its number, the place, the banner, and the "Owner" look (the edit-name
/// and avatar buttons) or the "Guest" look (neither).
class UIProfileStatus final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> _userNameText, _userCityText;
    /// The avatar's picture, and the player's banner behind the avatar (hidden when there is none).
    Engine::Handle<Engine::Image> _userAvatarImage, _userBannerImage;
    /// May be absent: then the header has one look.
    Engine::Handle<Engine::VisualStateSwitcher> _userStatusVS;
    /// Refits the name's row (the name and, for the owner, the edit button beside it) to the name's new width.
    Engine::Handle<RectSizeFilter> _rectSizeFilter;
    /// Room beside the name for the edit button, canvas units.
    static constexpr float kEditButtonRoom = 100;

    void Init(const std::string& userName, const std::string& userCity, const std::string& bannerId, bool isOwner);
    void SetName(const std::string& name);
    /// Shows `sprite` as the avatar's picture; none hides the picture.
    void SetAvatar(const Style::UiSprite* sprite);
    /// Refits the layout a frame from now, once the new texts are measured; ends if the header is destroyed.
    Engine::Task<> ResizeRectTransform();

    /// The picture of a player's banner, the resource "Banners/" + `bannerId`; none when the game ships no such
    /// picture. The id comes from profiles, other players' too, so only a plain name (letters, digits, '_' and '-')
    /// is ever looked up.
    static const Style::UiSprite* GetBannerSprite(const std::string& bannerId);
    /// Shows the banner of `bannerId` on `image`, or hides the image when there is none.
    static void ShowBanner(Engine::Image* image, const std::string& bannerId);
};

}  // namespace Cadenzo
