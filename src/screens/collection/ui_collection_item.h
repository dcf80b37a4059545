#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/catalogue/skin_type.h"
#include "screens/collection/skin_figure_graphic.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

struct CollectionConfig;
struct PlayerSkinConfig;

/// What an item's buttons show: owned or not, how it is sold, and the videos watched so far.
struct UnlockDataUIProgress {
    bool isUnlocked = false;
    UnlockType unlockType = UnlockType::FREE;
    int unlockValue = 0;
    int progress = 0;
};

/// The buttons under a collection item; states "Select", "Selected", "Ad", "Coin".
class UICollectionItemSkinButtonGroup final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> vsControlSelect;
    Engine::Handle<Engine::Label> textAdButtonText, textCoinButtonText;

    void SetSelect(const UnlockDataUIProgress& data, bool isOn);
};

/// A skin of the collection: its figure, and buttons to buy and to choose it. A skeletal skin plays its idle
/// animations; a sprite skin shows its still picture.
class UICollectionItemSkin final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> visualState;
    Engine::Handle<UICollectionItemSkinButtonGroup> btnGroup;
    Engine::Handle<Engine::Image> skinImage;
    /// The skeletal skin's figure, shown in place of `skinImage`.
    Engine::Handle<SkinFigureGraphic> skinFigure;
    Engine::Handle<Engine::Label> nameText;

    void SetSkin(const PlayerSkinConfig& skin, std::function<void(const std::string&)> onSelected);
    void UpdateUI();
    void SetOnWithoutNotify(bool isOn);
    void SelectSkin();
    void OnBuySkinClick();
    const std::string& SkinId() const;
    bool IsOn() const { return _isOn; }

private:
    const PlayerSkinConfig* _skin = nullptr;
    std::function<void(const std::string&)> _onSelected;
    bool _isOn = false;
};

/// An avatar of the collection: a selectable picture with the same buttons.
class UICollectionItemAvatar final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> visualSelected;
    Engine::Handle<UICollectionItemSkinButtonGroup> btnGroup;
    Engine::Handle<Engine::Image> avatarImage;
    Engine::Event<const std::string&> OnClickEvent;

    void SetAvatar(const CollectionConfig& avatar);
    void UpdateUI();
    void SetOnWithoutNotify(bool isOn) { _isOn = isOn; }
    /// The item's button.
    void OnClick() { OnClickEvent.Invoke(_id); }
    const std::string& Id() const { return _id; }
    UnlockDataUIProgress GetUnlockDataUIProgress() const;

private:
    const CollectionConfig* _avatar = nullptr;
    std::string _id;
    bool _isOn = false;
};

/// The item templates, under `parent`.
UICollectionItemSkin& BuildCollectionSkinItem(Engine::GameObject& parent);
UICollectionItemAvatar& BuildCollectionAvatarItem(Engine::GameObject& parent);

}  // namespace Cadenzo
