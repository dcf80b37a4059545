/*
 * Switches an avatar disc between its picture and a letter, and can follow the equipped avatar. In
 * that mode Awake shows the current avatar at once and then listens for changes, each of which
 * goes through SetAvatar again.
 */
#include "screens/social/ui_avatar.h"
#include "screens/social/name_initial.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/avatar_data.h"
#include "game/player/user_data_profile.h"
#include "game/style/sprites.h"

#include <optional>

namespace Cadenzo {

void UIAvatar::Awake() {
    // The flag must be set before Awake runs and stay as it is until OnDestroy, which reads it
    // again to decide whether to stop listening.
    if (!_isUseEquipped) return;
    OnAvatarEquippedChanged({});
    if (!UserDataProfile::IsInstanceNull())
        UserDataProfile::Instance().OnAvatarEquippedChanged.AddOnce(this, &UIAvatar::OnAvatarEquippedChanged);
}

void UIAvatar::OnDestroy() {
    if (_isUseEquipped && !UserDataProfile::IsInstanceNull())
        UserDataProfile::Instance().OnAvatarEquippedChanged.Remove(this, &UIAvatar::OnAvatarEquippedChanged);
}

void UIAvatar::SetAvatar(const std::string& avatarId) {
    std::optional<std::string> path;
    if (!AvatarData::IsInstanceNull()) path = AvatarData::Instance().GetAvatarSprite(avatarId);
    if (_avatarImage) {
        if (path) {
            Style::Apply(*_avatarImage, Style::Picture(*path));
            _avatarImage->SetColor(Engine::Color::White());
        }
        _avatarImage->GetGameObject().SetActive(path.has_value());
    }
    // Only visibility changes here, so SetFallbackName may be called before or after.
    if (_initialText) _initialText->GetGameObject().SetActive(!path);
}

void UIAvatar::SetFallbackName(const std::string& name) {
    if (_initialText) _initialText->SetText(NameInitial(name));
}

void UIAvatar::OnAvatarEquippedChanged(const std::string&) {
    // The equipped avatar is read again: the argument may be an id the catalogue refused.
    SetAvatar(AvatarData::GetAvatarEquipped());
}

}  // namespace Cadenzo
