#pragma once

#include "engine/scene/component.h"
#include "game/gm/gm_data.h"
#include "kit/debug_panel/log_viewer.h"

#include <memory>
#include <string_view>

namespace Engine {
class Scene;
}

namespace Cadenzo {

class EditorGMTool;

/// The tester's tool: the GM panel, the FPS graph, the log viewer and the switches game code reads. Its creation
/// step runs before every other component of the game. The panel is switched on for the rest of the run by the
/// access code, by `alwaysShowGMTool`, or at start when "GMTool2_CacheShow" is above 0; until then every switch
/// reads off.
class GMTool2 final : public Engine::Component {
public:
    static constexpr std::string_view kCacheShowKey = "GMTool2_CacheShow";

    int ExecutionOrder() const override { return -10000; }

    /// Switch the panel on at every start whatever the preference says.
    bool alwaysShowGMTool = false;
    /// The panel; its object is active exactly while the panel is switched on. May be missing.
    Engine::Handle<EditorGMTool> editorGMTool;
    /// The FPS graph's object; may be missing.
    Engine::Handle<Engine::GameObject> graphyObj;
    /// The in-game log viewer; may be missing.
    Engine::Handle<GameKit::GM::LogViewer> reporter;
    /// The switches game code reads.
    std::shared_ptr<GMData> gmData = std::make_shared<GMData>();

    /// No tool exists.
    static bool IsNull();
    /// A tool exists and its switches are set.
    static bool IsValid();
    /// The tool: the one made first, else the first found among the loaded scenes, else a new one, without a
    /// panel, on an object "[@GMTool2]" of the persistent scene.
    static GMTool2& Instance();

    /// On: the panel is built (the first time, from the stored record) and its record becomes the switches. Off:
    /// every switch reads off. Without a panel, on reads the stored record.
    void ActiveGMTool2(bool isActive);
    /// Writes "GMTool2_CacheShow" = 1 or 0.
    void SetAllwayShowGM(bool isShow);
    void ShowGraphyFPS(bool isEnable);
    void ShowLogUIPanel(bool isEnable);
    /// Builds the tool as the running game has it, on its own object of `scene` (the persistent one): the
    /// hidden number keys along the top edge, the panel with its GM button, the FPS read-out and the log viewer.
    /// The access code is the setting "gm.code".
    static GMTool2& Create(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    /// The tool while it lives.
    static GMTool2* Live();
    /// The tool of the process (a later tool replaces it).
    static inline Engine::Handle<GMTool2> singleton;
};

}  // namespace Cadenzo
