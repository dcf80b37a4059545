#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/navigation/song_list_filter.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class InputField;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class UIDropDown;
class UIHomeFilterVer2;
class UIToggle;

/// The bar above the home song list: the search field, the sort and group drop-downs, the ascending toggle and
/// the remote filter tabs. It owns the one filter both mode lists share and raises one event per kind of change.
class UISearchBar final : public Engine::Component {
public:
    // --- template data ---
    Engine::Handle<Engine::InputField> _inputFieldSearch;
    Engine::Handle<Engine::GameObject> clearButton;
    Engine::Handle<UIDropDown> _dropdownSearchType, _dropdownSearchGroup;
    Engine::Handle<UIToggle> _toggleSort;
    /// States "UIFilter1", "UIFilter2", "Normal".
    Engine::Handle<Engine::VisualStateSwitcher> _vsAbFilterVer2;
    Engine::Handle<UIHomeFilterVer2> _homeFilterVer2;
    /// The sort panel that holds the two drop-downs and the toggle; the filter button opens it.
    Engine::Handle<Engine::GameObject> sortPanel;

    Engine::Event<SongListFilter&> OnSearchValueChanged, OnSearchTypeChanged, OnSearchFilterGroupChanged, OnSortChanged;

    /// The shared filter; the first call creates it from the remote sort settings.
    const std::shared_ptr<SongListFilter>& GetCurrentFilter();
    /// Shows the filter's values in the controls, raising nothing.
    void PresetFilter();
    void TryToSwitchToFilterAll();
    void ResetAllFilterAndSearchToDefault();
    /// The clear button.
    void ClearSearch();
    /// The filter button: opens or closes the sort panel.
    void ToggleSortPanel();

    static std::optional<SongListFilter::SongSortType> ParseSortType(const std::string& text);
    static std::optional<SongListFilter::SongFilterGroup> ParseFilterGroup(const std::string& text);
    static const char* Name(SongListFilter::SongSortType type);
    static const char* Name(SongListFilter::SongFilterGroup group);

    /// A filter tab: a group's name selects that group, a table row's filter its Dynamic list, anything else All.
    void OnHomeFilterVer2TabSelected(const std::string& tabId);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void OnSearchTextChanged(const std::string& text);
    void OnSearchFieldSelected(const std::string& text);
    void OnSortTypeChosen(const std::string& id);
    void OnGroupChosen(const std::string& id);
    void OnToggleChanged(UIToggle& toggle);
    void ClickSound() const;
    static bool HomeFilterOn();

    std::shared_ptr<SongListFilter> _currentFilter;
};

}  // namespace Cadenzo

#include "kit/layout/node.h"

namespace Cadenzo {
/// The search bar's template (1000 wide): the field, the filter button, the filter tabs and the sort panel.
GameKit::Layout::Node SearchBarNode(std::string name);
}  // namespace Cadenzo
