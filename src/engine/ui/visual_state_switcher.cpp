/*
 * Keeps a list of named looks and applies one by walking its object, colour and sprite lists,
 * skipping handles that are empty.
 */
#include "engine/ui/visual_state_switcher.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace Engine {

// The returned reference points into _states, so fill it in before adding another state, which may
// reallocate the vector.
VisualStateSwitcher::State& VisualStateSwitcher::AddState(std::string name) {
    for (State& s : _states)
        if (s.name == name) return s = State{std::move(name), {}, {}, {}, {}};
    _states.push_back(State{std::move(name), {}, {}, {}, {}});
    return _states.back();
}

bool VisualStateSwitcher::SetState(const std::string& name) {
    for (const State& s : _states) {
        if (s.name != name) continue;
        // Deactivation comes first, so an object in both lists ends up active.
        for (auto& o : s.deactivate)
            if (o) o->SetActive(false);
        for (auto& o : s.activate)
            if (o) o->SetActive(true);
        for (auto& [g, c] : s.colors)
            if (g) g->SetColor(c);
        for (auto& [img, sprite] : s.sprites)
            if (img) img->SetSprite(sprite);
        _current = name;
        return true;
    }
    Log::Warning("VisualStateSwitcher {}: no state named '{}'", GetGameObject().Name(), name);
    return false;
}

}  // namespace Engine
