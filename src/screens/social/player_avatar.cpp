/*
 * Shows either a catalogue picture or the first letter of a name; a single lookup decides which of
 * the two objects is active, and either pointer may be null.
 */
#include "screens/social/player_avatar.h"
#include "screens/social/name_initial.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/avatar_data.h"
#include "game/style/sprites.h"

#include <optional>

namespace Cadenzo {

void ShowPlayerAvatar(Engine::Image* picture, Engine::Label* initial, const std::string& avatarId,
                      const std::string& name) {
    std::optional<std::string> path;
    if (!AvatarData::IsInstanceNull()) path = AvatarData::Instance().GetAvatarSprite(avatarId);
    if (picture) {
        if (path) {
            Style::Apply(*picture, Style::Picture(*path));
            // White lets the picture show in its own colours, whatever tint the image had before.
            picture->SetColor(Engine::Color::White());
        }
        picture->GetGameObject().SetActive(path.has_value());
    }
    if (initial) {
        initial->SetText(NameInitial(name));
        initial->GetGameObject().SetActive(!path);
    }
}

}  // namespace Cadenzo
