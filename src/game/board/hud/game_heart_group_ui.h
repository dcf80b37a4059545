#pragma once

#include "engine/scene/component.h"
#include "game/board/hud/hud_run.h"

#include <functional>
#include <vector>

namespace Engine {
class VisualStateSwitcher;
class GameObject;
}  // namespace Engine

namespace Cadenzo {

class GameMeta;

/// The row of hearts: one icon per heart of the run, "On" while it lasts and "Off" once lost; the row is "One" or
/// "Many".
class GameHeartGroupUI final : public Engine::Component {
public:
    /// Builds one heart icon under the row and answers its visual states ("On", "Off").
    using HeartTemplate = std::function<Engine::VisualStateSwitcher&(Engine::GameObject& parent)>;

    void Setup(HeartTemplate heartPrefab, Engine::VisualStateSwitcher& heartGroupVS, HudRun run);
    /// Shows `heartCount` hearts and follows the run's heart count; hides the row for 0 or fewer.
    void Init(int heartCount);
    int IconCount() const { return static_cast<int>(_hearts.size()); }
    Engine::VisualStateSwitcher* Icon(int i) const { return _hearts[static_cast<std::size_t>(i)].Get(); }

protected:
    void OnDestroy() override;

private:
    GameMeta* Meta() const;
    void OnHeartCountChanged(int count);

    HeartTemplate _heartPrefab;
    Engine::VisualStateSwitcher* _heartGroupVS = nullptr;
    HudRun _run;
    std::vector<Engine::Handle<Engine::VisualStateSwitcher>> _hearts;
    std::vector<Engine::Handle<Engine::VisualStateSwitcher>> _heartActive;
    int _heartCount = 0;
    GameMeta* _subscribed = nullptr;
};

}  // namespace Cadenzo
