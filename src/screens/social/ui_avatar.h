#pragma once

#include "engine/scene/component.h"
#include "game/style/fonts.h"
#include "kit/layout/node.h"

#include <string>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// A player's avatar disc: the catalogue's picture for an avatar id, the default avatar for an id it does not know.
/// Only pictures the game ships are ever loaded, whatever id another player's profile carries. Without a catalogue
/// or a picture the disc shows the first letter of the player's name instead. With `_isUseEquipped` set it follows
/// the avatar the player has equipped for as long as it exists.
class UIAvatar final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> _avatarImage;
    /// The letter shown when there is no picture; may be absent.
    Engine::Handle<Engine::Label> _initialText;
    bool _isUseEquipped = false;

    void SetAvatar(const std::string& avatarId);
    /// The name whose first letter stands in for a missing picture.
    void SetFallbackName(const std::string& name);
    void OnAvatarEquippedChanged(const std::string& avatarId);

    /// The disc's look, `size` units across: the first letter in `initial` under the picture. Children added to the
    /// node lie over both.
    static GameKit::Layout::Node Disc(float size, const Style::TextStyle& initial);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Cadenzo
