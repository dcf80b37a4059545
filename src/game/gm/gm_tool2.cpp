/*
 * Keeps the process's tester tool and decides which record of switches game code reads. Instance
 * finds or makes the tool, Awake registers it and applies the stored preference, and ActiveGMTool2
 * swaps the record. Code that must not create a tool asks IsNull before it calls Instance.
 */
#include "game/gm/gm_tool2.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "game/gm/editor_gm_tool.h"

namespace Cadenzo {

GMTool2* GMTool2::Live() {
    GMTool2* tool = singleton.Get();
    return tool && !tool->IsDestroyed() ? tool : nullptr;
}

bool GMTool2::IsNull() { return Live() == nullptr; }

bool GMTool2::IsValid() { return Live() && Live()->gmData; }

GMTool2& GMTool2::Instance() {
    if (GMTool2* tool = Live()) return *tool;
    auto* scenes = Engine::SceneManager::Current();
    if (!scenes) throw std::logic_error("GMTool2 needs a running scene manager");
    GMTool2* found = scenes->Persistent().FindObjectOfType<GMTool2>(true);
    for (Engine::Scene* scene : scenes->LoadedScenes())
        if (!found) found = scene->FindObjectOfType<GMTool2>(true);
    if (!found) found = &scenes->Persistent().CreateObject("[@GMTool2]").AddComponent<GMTool2>();
    // Registers a tool that was found before its Awake ran, so that the next call skips the
    // search.
    singleton = Engine::Handle<GMTool2>(found);
    return *found;
}

void GMTool2::Awake() {
    singleton = Engine::Handle<GMTool2>(*this);
    if (!GetGameObject().Parent() && Engine::SceneManager::Current())
        Engine::SceneManager::Current()->DontDestroyOnLoad(GetGameObject());
    const bool show = alwaysShowGMTool || GameKit::GM::GMPreferences().GetInt(kCacheShowKey, 0) > 0;
    ActiveGMTool2(show);
}

void GMTool2::ActiveGMTool2(bool isActive) {
    EditorGMTool* panel = editorGMTool.Get();
    if (panel) panel->GetGameObject().SetActive(isActive);
    if (!isActive) {
        // A new record instead of clearing the current one, which the panel may share and whose
        // values would be lost.
        gmData = std::make_shared<GMData>();
        return;
    }
    if (panel) {
        panel->DoUIInit();
        // Shares the panel's record and does not copy it, so a toggle changed there is seen by
        // game code at once. DoUIInit comes first because it prepares that record.
        gmData = panel->gmData;
    } else {
        GameKit::GM::GMDataCacher::ApplyLocalData(gmData);
    }
}

void GMTool2::SetAllwayShowGM(bool isShow) {
    auto& store = GameKit::GM::GMPreferences();
    store.SetInt(kCacheShowKey, isShow ? 1 : 0);
    store.Save();
}

void GMTool2::ShowGraphyFPS(bool isEnable) {
    if (graphyObj) graphyObj->SetActive(isEnable);
}

void GMTool2::ShowLogUIPanel(bool isEnable) {
    if (!reporter) return;
    reporter->GetGameObject().SetActive(isEnable);
    reporter->show = isEnable;
}

}  // namespace Cadenzo
