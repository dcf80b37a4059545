/*
 * Declares the collection screen as three layers: tab buttons that only report clicks, content
 * holders that each own the logic of one grid, and a view that pairs them up by index. The view
 * decides which pair is on and tells both; the holders deal with the catalogue and the profile.
 * All links between them are handles, which must be tested before use because the object behind
 * them may be gone.
 */
#pragma once

#include "engine/core/cancellation.h"
#include "kit/views/ui_view.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

class UICollectionItemAvatar;
class UICollectionItemSkin;

/// A tab button of the collection; states "On", "Off".
class UICollectionTab final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> visualState;
    // Where the "coming soon" badge appears for this tab; if empty, the badge stays where it was.
    Engine::Handle<Engine::GameObject> pivot;
    // Receives the tab's id on a click; `UICollection::Init` sets it.
    std::function<void(int)> OnTabSelected;

    int TabId() const { return _tabId; }
    bool IsOn() const { return _isOn; }
    void SetTabId(int id) { _tabId = id; }
    void SetOnWithoutNotify(bool isOn);
    // Only reports the click. The tab does not light itself, so one without content stays off when
    // pressed.
    void OnButtonClick() {
        if (OnTabSelected) OnTabSelected(_tabId);
    }

private:
    int _tabId = 0;
    bool _isOn = false;
};

/// The content of one collection tab: a grid of items built on its first activation.
class UICollectionContentHolderBase : public Engine::Component {
public:
    // The parent under which the items are built; when it is empty, `OnInit` builds nothing.
    Engine::Handle<Engine::GameObject> container;

    // Overrides must call this base version before they touch their items, since it runs the first
    // build.
    virtual void SetActive(bool active);
    // Called by `SetActive` on the first activation, not by the view.
    virtual void OnInit() = 0;

protected:
    bool _isInit = false;
};

/// The skins tab.
class UICollectionContentHolderSkin final : public UICollectionContentHolderBase {
public:
    void SetActive(bool active) override;
    void OnInit() override;
    // Marks this skin's item, unmarks the rest and equips the skin in the profile.
    void OnSkinSelected(const std::string& skinId);
    const std::vector<Engine::Handle<UICollectionItemSkin>>& Items() const { return _skinItems; }

private:
    std::vector<Engine::Handle<UICollectionItemSkin>> _skinItems;
};

/// The avatars tab.
class UICollectionContentHolderAvatar final : public UICollectionContentHolderBase {
public:
    void SetActive(bool active) override;
    void OnInit() override;
    void OnItemClick(const std::string& itemId);
    UICollectionItemAvatar* GetItem(const std::string& id) const;

private:
    // Moves the mark only; equipping is left to `OnItemClick`.
    void OnItemSelected(UICollectionItemAvatar* item);
    std::vector<Engine::Handle<UICollectionItemAvatar>> _items;
    Engine::Handle<UICollectionItemAvatar> _selectedItem;
};

/// The Collection tab ("UICollection"): skins and avatars, each a grid to buy and equip from.
class UICollection final : public Toolkit::UIView::UIView {
public:
    // These ids are indexes into `tabs`, so the layout must fill that list in the same order.
    static constexpr int TabIdSkin = 0, TabIdAvatar = 1, DefaultTabId = 0;

    struct UITabData {
        Engine::Handle<UICollectionTab> tab;
        // Left empty for a tab that is still "coming soon".
        Engine::Handle<UICollectionContentHolderBase> contentHolder;
    };
    std::vector<UITabData> tabs;
    Engine::Handle<Engine::GameObject> comingSoon;

    Engine::Task<> Init(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    static int GetTabIdFromArgsOrDefault(const Toolkit::UIView::ViewArgs& args, int defaultTabId);
    void OnTabSelected(int tabId);
    int SelectedTab() const { return _initialTabId; }

private:
    Engine::Task<> ShowComingSoon(UICollectionTab& tab, Engine::CancellationToken token);
    // Despite its name, it holds the current tab: it starts at the default and changes with each
    // tab that has content.
    int _initialTabId = DefaultTabId;
    // Replaced for each badge shown, so that a new badge ends the wait of the one before.
    Engine::CancellationSource _comingSoonTweenCts;
};

Toolkit::UIView::UIView* BuildUICollection(Engine::GameObject& root);

}  // namespace Cadenzo
