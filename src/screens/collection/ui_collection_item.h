#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/catalogue/skin_type.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Toolkit::SpinePreviewer {
class SpineGraphicViewer;
}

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

/// A skin of the collection: its picture, and buttons to buy and to choose it. A skeletal skin shows its preview
/// playing its idle (UICollectionItemSkinSpine), a sprite skin its still picture (UICollectionItemSkinSprite).
class UICollectionItemSkin : public Engine::Component {
public:
    /// The folder of the skins' pictures.
    static constexpr const char* RESOURCE_PREFIX = "PlayerAssets";

    Engine::Handle<Engine::VisualStateSwitcher> visualState;
    Engine::Handle<UICollectionItemSkinButtonGroup> btnGroup;
    Engine::Handle<Engine::Label> nameText;

    /// Keeps the row and the callback and shows the skin; an item whose picture is missing is hidden.
    virtual void SetSkin(const PlayerSkinConfig& skin, std::function<void(const std::string&)> onSelected);
    virtual void UpdateUI();
    void SetOnWithoutNotify(bool isOn);
    void SelectSkin();
    void OnBuySkinClick();
    const std::string& SkinId() const;
    bool IsOn() const { return _isOn; }

protected:
    /// Shows the item, or hides it after the error line of a missing picture.
    void ShowItem(bool found);

    const PlayerSkinConfig* _skin = nullptr;

private:
    std::function<void(const std::string&)> _onSelected;
    bool _isOn = false;
};

/// A sprite skin: its still picture.
class UICollectionItemSkinSprite final : public UICollectionItemSkin {
public:
    Engine::Handle<Engine::Image> _skinImage;

    void SetSkin(const PlayerSkinConfig& skin, std::function<void(const std::string&)> onSelected) override;
};

/// A skeletal skin: its preview asset in the viewer, dressed in its default look and playing its idle loop for as
/// long as the item lives.
class UICollectionItemSkinSpine final : public UICollectionItemSkin {
public:
    Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer> _skinSpineGraphic;

    void SetSkin(const PlayerSkinConfig& skin, std::function<void(const std::string&)> onSelected) override;

private:
    bool _idleLoopRunning = false;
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
UICollectionItemSkinSpine& BuildCollectionSkinItemSpine(Engine::GameObject& parent);
UICollectionItemSkinSprite& BuildCollectionSkinItemSprite(Engine::GameObject& parent);
UICollectionItemAvatar& BuildCollectionAvatarItem(Engine::GameObject& parent);

}  // namespace Cadenzo
