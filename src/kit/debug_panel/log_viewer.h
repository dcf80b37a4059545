#pragma once

#include "engine/core/life.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <deque>
#include <string>

namespace Engine {
class Label;
}

namespace GameKit::GM {

/// An in-game view of the log: the last lines written while it exists, newest at the bottom. It listens in front
/// of the log's sink, which still receives every line. `show` says whether the tester asked for it.
class LogViewer final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> text;
    bool show = false;
    /// How many lines are kept and shown.
    std::size_t maxLines = 14;

    const std::deque<std::string>& Lines() const { return _lines; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Add(Engine::LogLevel level, std::string_view message);

    std::deque<std::string> _lines;
    Engine::Log::Sink _next;
    bool _dirty = false;
    bool _listening = false;
};

}  // namespace GameKit::GM
