/*
 * Keeps the newest log lines in a bounded queue and shows them in a label. Awake puts a sink in
 * front of the current one, Add forwards each message and queues its first line, and LateUpdate
 * rebuilds the label's text only after something was queued.
 */
#include "kit/debug_panel/log_viewer.h"

#include "engine/ui/label.h"

#include <cstdio>

namespace GameKit::GM {

void LogViewer::Awake() {
    _next = Engine::Log::SetSink([self = Engine::Handle<LogViewer>(this)](Engine::LogLevel level, std::string_view m) {
        if (self) self->Add(level, m);
    });
    _listening = true;
}

void LogViewer::OnDestroy() {
    if (_listening) Engine::Log::SetSink(std::move(_next));
    _listening = false;
}

void LogViewer::Add(Engine::LogLevel level, std::string_view message) {
    const char* tag = level == Engine::LogLevel::Error ? "E " : level == Engine::LogLevel::Warning ? "W " : "I ";
    // One line per entry: a multi-line report shows its first line.
    if (_next)
        _next(level, message);
    else  // the log's own output, which a sink replaces
        std::fprintf(stderr, "%s%.*s\n",
                     level == Engine::LogLevel::Error     ? "error: "
                     : level == Engine::LogLevel::Warning ? "warning: "
                                                          : "",
                     static_cast<int>(message.size()), message.data());
    // With no newline, find gives npos and substr takes the whole message. An error "a\nb" is kept
    // as "E a".
    const std::string_view first = message.substr(0, message.find('\n'));
    _lines.push_back(tag + std::string(first));
    while (_lines.size() > maxLines) _lines.pop_front();
    _dirty = true;
}

void LogViewer::LateUpdate() {
    // While no label is set the flag stays raised, so queued lines appear once there is one.
    if (!_dirty || !text) return;
    _dirty = false;
    std::string all;
    for (const auto& line : _lines) {
        if (!all.empty()) all += '\n';
        all += line;
    }
    text->SetText(all);
}

}  // namespace GameKit::GM
