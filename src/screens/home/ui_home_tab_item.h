#pragma once

#include "engine/ui/label.h"
#include "kit/widgets/ui_tab.h"

#include <string>

namespace Cadenzo {

/// A tab of the song list's filter row: the kit tab whose label reads its id.
class UIHomeTabItem final : public GameKit::UITab {
public:
    Engine::Handle<Engine::Label> textTabName;

    void SetTabId(std::string tabId) override {
        if (textTabName) textTabName->SetText(tabId);
        UITab::SetTabId(std::move(tabId));
    }
};

}  // namespace Cadenzo
