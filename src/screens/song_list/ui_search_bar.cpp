/*
 * Keeps one shared filter in step with the search field, the drop-downs, the direction toggle and
 * the remote filter tabs. A control's handler writes its value into the filter first and then
 * raises the matching event with that filter, so listeners read the new state. The other
 * direction, filter to controls, uses setters that do not notify, which keeps the two from
 * triggering each other. The remote config picks the setup: with the home filter on the tabs are
 * built and the remote sort settings are ignored, otherwise those settings seed the filter.
 */
#include "screens/song_list/ui_search_bar.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/catalogue/home_filter_manager.h"
#include "game/config/firebase_config.h"
#include "game/sound/game_sound.h"
#include "screens/song_list/ui_drop_down.h"
#include "screens/song_list/ui_home_filter_ver2.h"
#include "screens/song_list/ui_toggle.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Cadenzo {

namespace {
using SortType = SongListFilter::SongSortType;
using Group = SongListFilter::SongFilterGroup;

// A name's position is its enum value: Parse casts the index to the enum and Name indexes with it.
// Both tables must therefore keep the order of their enums. The same texts serve as the
// drop-downs' values, so a renamed entry must also change there.
constexpr std::array<const char*, 3> kSortNames{"Default", "Score", "Name"};
constexpr std::array<const char*, 6> kGroupNames{"All", "Collected", "Normal", "Hard", "Extreme", "Dynamic"};

/// A value's name (case-sensitive) or its number.
template <class E, std::size_t N>
std::optional<E> Parse(const std::string& text, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return E(i);
    int number = 0;
    // The whole text must be a number within the table. For the three sort names "2" gives the
    // third value, while "3", "-1", "2x" and " 2" give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number < int(N)) return E(number);
    return std::nullopt;
}

// Null while there is no config instance, so callers need a fallback.
const FirebaseConfigData* Remote() {
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? &config->Data() : nullptr;
}
}  // namespace

std::optional<SortType> UISearchBar::ParseSortType(const std::string& text) {
    return Parse<SortType>(text, kSortNames);
}
std::optional<Group> UISearchBar::ParseFilterGroup(const std::string& text) { return Parse<Group>(text, kGroupNames); }
// The checked access throws for a value outside the table instead of reading past it.
const char* UISearchBar::Name(SortType type) { return kSortNames.at(std::size_t(type)); }
const char* UISearchBar::Name(Group group) { return kGroupNames.at(std::size_t(group)); }

// True implies that Remote() is not null; Init relies on this when it reads the ui number.
bool UISearchBar::HomeFilterOn() {
    const FirebaseConfigData* remote = Remote();
    return remote && remote->homeFilter.isActive;
}

// Created on first use, so it works whether or not Start has run. The pointer is assigned only
// here, so everyone who took a copy keeps seeing the changes made by the handlers.
const std::shared_ptr<SongListFilter>& UISearchBar::GetCurrentFilter() {
    if (_currentFilter) return _currentFilter;
    _currentFilter = std::make_shared<SongListFilter>();
    const FirebaseConfigData* remote = Remote();
    // With the home filter on, sort type and group keep the values the filter was constructed
    // with. Otherwise a remote text that cannot be parsed falls back to Default or All.
    if (!HomeFilterOn() && remote) {
        _currentFilter->sortType = ParseSortType(remote->SongSortConfig.name).value_or(SortType::Default);
        _currentFilter->filterGroup = ParseFilterGroup(remote->SongSortConfig.filterGroup).value_or(Group::All);
    }
    // The first list is ascending whatever the remote says; only a reset reads its direction.
    _currentFilter->isAscending = true;
    return _currentFilter;
}

void UISearchBar::Start() {
    if (_inputFieldSearch) {
        _inputFieldSearch->onValueChanged.Add(this, &UISearchBar::OnSearchTextChanged);
        _inputFieldSearch->onSelect.Add(this, &UISearchBar::OnSearchFieldSelected);
    }
    if (_dropdownSearchType) {
        _dropdownSearchType->OnValueChanged.Add(this, &UISearchBar::OnSortTypeChosen);
        _dropdownSearchType->OnDropdownOpened.Add([this] { ClickSound(); }, this);
        _dropdownSearchType->OnDropdownClosed.Add([this] { ClickSound(); }, this);
    }
    if (_dropdownSearchGroup) {
        _dropdownSearchGroup->OnValueChanged.Add(this, &UISearchBar::OnGroupChosen);
        _dropdownSearchGroup->OnDropdownOpened.Add([this] { ClickSound(); }, this);
        _dropdownSearchGroup->OnDropdownClosed.Add([this] { ClickSound(); }, this);
    }
    if (_toggleSort) _toggleSort->OnValueChanged.Add(this, &UISearchBar::OnToggleChanged);
    if (clearButton) clearButton->SetActive(false);
    if (sortPanel) sortPanel->SetActive(false);
    // Comes after the listeners are attached; that is harmless to the filter because the controls
    // are filled without notifying.
    Init();
}

void UISearchBar::OnDestroy() {
    if (_inputFieldSearch) {
        _inputFieldSearch->onValueChanged.Remove(this, &UISearchBar::OnSearchTextChanged);
        _inputFieldSearch->onSelect.Remove(this, &UISearchBar::OnSearchFieldSelected);
    }
    if (_dropdownSearchType) _dropdownSearchType->OnValueChanged.Remove(this, &UISearchBar::OnSortTypeChosen);
    if (_dropdownSearchGroup) _dropdownSearchGroup->OnValueChanged.Remove(this, &UISearchBar::OnGroupChosen);
    if (_toggleSort) _toggleSort->OnValueChanged.Remove(this, &UISearchBar::OnToggleChanged);
}

void UISearchBar::Init() {
    const FirebaseConfigData* remote = Remote();
    // Only the number 1 picks "UIFilter1"; any other value picks "UIFilter2".
    if (_vsAbFilterVer2)
        _vsAbFilterVer2->SetState(!HomeFilterOn() ? "Normal"
                                                  : (remote->homeFilter.ui == 1 ? "UIFilter1" : "UIFilter2"));
    if (HomeFilterOn() && _homeFilterVer2)
        _homeFilterVer2->Initialize(HomeFilterManager::HomeFilterConfigs(),
                                    [this](const std::string& id) { OnHomeFilterVer2TabSelected(id); });
    PresetFilter();
}

void UISearchBar::PresetFilter() {
    const SongListFilter& f = *GetCurrentFilter();
    Engine::Log::Info("PresetFilter: {} {} {} {}", Name(f.sortType), Name(f.filterGroup),
                      Engine::FormatBool(f.isAscending), f.keyword);
    // The second argument decides whether the field notifies: false here, true in ClearSearch.
    if (_inputFieldSearch) _inputFieldSearch->SetText(f.keyword, false);
    if (_toggleSort) _toggleSort->SetValueWithoutNotify(f.isAscending);
    if (_dropdownSearchType) _dropdownSearchType->SetValueWithoutNotify(Name(f.sortType));
    if (_dropdownSearchGroup) _dropdownSearchGroup->SetValueWithoutNotify(Name(f.filterGroup));
}

void UISearchBar::ClickSound() const {
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayOtherClickButton();
}

void UISearchBar::OnSearchTextChanged(const std::string& text) {
    SongListFilter& f = *GetCurrentFilter();
    f.keyword = text;
    // The clear button shows only while there is text to clear, and this runs for every change of
    // the text.
    if (clearButton) clearButton->SetActive(!text.empty());
    OnSearchValueChanged.Invoke(f);
    ClickSound();
}

void UISearchBar::OnSearchFieldSelected(const std::string&) { ClickSound(); }

void UISearchBar::OnSortTypeChosen(const std::string& id) {
    SongListFilter& f = *GetCurrentFilter();
    f.sortType = ParseSortType(id).value_or(SortType::Default);
    OnSearchTypeChanged.Invoke(f);
    ClickSound();
}

void UISearchBar::OnGroupChosen(const std::string& id) {
    SongListFilter& f = *GetCurrentFilter();
    f.filterGroup = ParseFilterGroup(id).value_or(Group::All);
    // The table row belongs to the Dynamic list chosen by a tab; a row left over from an earlier
    // choice must not travel with a group picked here.
    f.dynamicFilterConfig = nullptr;
    OnSearchFilterGroupChanged.Invoke(f);
    ClickSound();
}

void UISearchBar::OnToggleChanged(UIToggle& toggle) {
    SongListFilter& f = *GetCurrentFilter();
    f.isAscending = toggle.Value();
    OnSortChanged.Invoke(f);
    ClickSound();
}

void UISearchBar::OnHomeFilterVer2TabSelected(const std::string& tabId) {
    SongListFilter& f = *GetCurrentFilter();
    // The built-in names are tried first, so they win over a table row with the same text. "Hard"
    // sits at position 3 and becomes the group with value 3.
    const auto named = std::find_if(kGroupNames.begin(), kGroupNames.end(), [&](const char* n) { return tabId == n; });
    if (named != kGroupNames.end()) {
        f.filterGroup = Group(named - kGroupNames.begin());
        f.dynamicFilterConfig = nullptr;
    } else if (const HomeFilterConfig* row = HomeFilterManager::GetHomeFilterConfig(tabId)) {
        f.filterGroup = Group::Dynamic;
        // The filter keeps only a pointer, so the row has to stay alive for as long as it is
        // selected.
        f.dynamicFilterConfig = row;
    } else {
        f.filterGroup = Group::All;
        f.dynamicFilterConfig = nullptr;
    }
    OnSearchFilterGroupChanged.Invoke(f);
    ClickSound();
}

void UISearchBar::TryToSwitchToFilterAll() {
    if (HomeFilterOn() && _homeFilterVer2) _homeFilterVer2->TryToSwitchToFilterAll();
}

// Restores the defaults in the filter and then in the controls. Without the home filter no change
// event is raised, so a caller has to refresh the lists itself; with it, switching the tab can
// raise the group event.
void UISearchBar::ResetAllFilterAndSearchToDefault() {
    SongListFilter& f = *GetCurrentFilter();
    f.keyword.clear();
    f.dynamicFilterConfig = nullptr;
    if (HomeFilterOn()) {
        f.sortType = SortType::Default;
        f.filterGroup = Group::All;
        f.isAscending = true;
        // Comes after the filter fields are set, because the tab's listener passes this same
        // filter on and its receivers should see the cleared state.
        if (_homeFilterVer2) _homeFilterVer2->TryToSwitchToFilterAll();
    } else {
        const FirebaseConfigData* remote = Remote();
        f.sortType =
            remote ? ParseSortType(remote->SongSortConfig.name).value_or(SortType::Default) : SortType::Default;
        f.filterGroup = remote ? ParseFilterGroup(remote->SongSortConfig.filterGroup).value_or(Group::All) : Group::All;
        f.isAscending = remote && remote->SongSortConfig.isAscending;
    }
    if (_inputFieldSearch) _inputFieldSearch->SetText("", false);
    if (clearButton) clearButton->SetActive(false);
    if (_toggleSort) _toggleSort->SetValueWithoutNotify(f.isAscending);
    if (_dropdownSearchType) _dropdownSearchType->SetValueWithoutNotify(Name(f.sortType));
    if (_dropdownSearchGroup) _dropdownSearchGroup->SetValueWithoutNotify(Name(f.filterGroup));
}

void UISearchBar::ClearSearch() {
    // Notifies on purpose: OnSearchTextChanged then empties the keyword, hides the clear button
    // and tells the lists.
    if (_inputFieldSearch) _inputFieldSearch->SetText("", true);
    ClickSound();
}

void UISearchBar::ToggleSortPanel() {
    // The panel's own active flag is the only record of whether it is open.
    if (sortPanel) sortPanel->SetActive(!sortPanel->ActiveSelf());
    ClickSound();
}

}  // namespace Cadenzo
