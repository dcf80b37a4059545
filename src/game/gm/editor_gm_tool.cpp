#include "game/gm/editor_gm_tool.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <cmath>
#include <cstdlib>

namespace Cadenzo {

using GameKit::GM::GMButton;
using GameKit::GM::GMCommand;
using GameKit::GM::GMMethodOf;

namespace {
void RunHook(const std::function<void()>& hook, const char* name) {
    if (hook)
        hook();
    else
        Engine::Log::Warning(fmt::format("GM: {} is not connected yet", name));
}

int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

std::vector<GameKit::GM::GMMethod> EditorGMTool::GMMethods() {
    return {
        GMMethodOf("DoToggleInvisibleButton", GMButton("Invisible Button"), *this,
                   &EditorGMTool::DoToggleInvisibleButton),
        GMMethodOf("UpdateScreenResolution", GMCommand("Set Resolution"), *this, &EditorGMTool::UpdateScreenResolution,
                   {{"scale", std::nullopt}}),
        GMMethodOf("ForceUpdateUserDataProfile", GMButton(), *this, &EditorGMTool::ForceUpdateUserDataProfile),
        GMMethodOf("AddStar", GMButton(), *this, &EditorGMTool::AddStar),
        GMMethodOf("AddGold", GMButton(), *this, &EditorGMTool::AddGold),
        GMMethodOf("AddSkipit", GMButton(), *this, &EditorGMTool::AddSkipit),
        GMMethodOf("ForceFinishGame", GMButton(), *this, &EditorGMTool::ForceFinishGame),
        GMMethodOf("ShowMediationDebugger", GMButton("Show MAX Debugger"), *this, &EditorGMTool::ShowMediationDebugger),
    };
}

void EditorGMTool::DoToggleShow() {
    isShowPanel = !isShowPanel;
    if (!_rectTransform) return;
    auto& rect = _rectTransform->GetTransform().EnsureRect();
    rect.pivot.x = isShowPanel ? 1.0f : 0.0f;
    _rectTransform->GetTransform().Invalidate();
}

void EditorGMTool::DoToggleInvisibleButton() {
    isInvisibleButton = !isInvisibleButton;
    if (!_btnGMTool) return;
    if (auto* image = _btnGMTool->GetComponent<Engine::Image>()) {
        Engine::Color color = image->GetColor();
        color.a = isInvisibleButton ? 0.0f : 1.0f;
        image->SetColor(color);
    }
}

std::optional<glm::ivec2> EditorGMTool::ScreenResolutionFor(glm::ivec2 screen, float scale) {
    const int width = std::max(640, RoundHalfEven(static_cast<double>(screen.x) * scale));
    const int height0 = std::max(1080, RoundHalfEven(static_cast<double>(screen.y) * scale));
    if (width >= screen.x) return std::nullopt;
    // Single precision, as the proportion has always been computed.
    int height = RoundHalfEven(static_cast<float>(width) * static_cast<float>(screen.y) / static_cast<float>(screen.x));
    if (std::abs(height - height0) < 4) height = height0;
    return glm::ivec2(width, height);
}

void EditorGMTool::UpdateScreenResolution(float scale) {
    const glm::vec2 size = Engine::Canvas::RenderSize();
    const auto resolution = ScreenResolutionFor(glm::ivec2(RoundHalfEven(size.x), RoundHalfEven(size.y)), scale);
    if (!resolution) return;
    Engine::Log::Info("UpdateScreenResolution: {0}x{1}", resolution->x, resolution->y);
    auto& hook = GMHooks::Current().setRenderResolution;
    if (hook)
        hook(*resolution);
    else
        Engine::Log::Warning("GM: setRenderResolution is not connected yet");
}

void EditorGMTool::ForceUpdateUserDataProfile() {
    RunHook(GMHooks::Current().forceUpdateUserDataProfile, "ForceUpdateUserDataProfile");
}
void EditorGMTool::AddStar() { RunHook(GMHooks::Current().addStar, "AddStar"); }
void EditorGMTool::AddGold() { RunHook(GMHooks::Current().addGold, "AddGold"); }
void EditorGMTool::AddSkipit() { RunHook(GMHooks::Current().addSkipit, "AddSkipit"); }
void EditorGMTool::ForceFinishGame() { RunHook(GMHooks::Current().forceFinishGame, "ForceFinishGame"); }
void EditorGMTool::ShowMediationDebugger() {
    RunHook(GMHooks::Current().showMediationDebugger, "ShowMediationDebugger");
}

}  // namespace Cadenzo
