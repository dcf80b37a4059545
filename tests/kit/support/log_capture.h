/*
 * Routes engine log output into a vector of level and text pairs for the span of a scope, so that
 * a test can count what was logged. The constructor swaps the sink in and keeps the earlier one,
 * which the destructor puts back.
 */
#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameKit::Testing {

/// Collects the log lines written while it lives, instead of printing them.
class LogCapture final {
public:
    LogCapture() {
        // The sink captures this object's address, which is why copying is deleted. The line is
        // copied because a view does not own its text.
        _previous = Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines of that level that contain `text`.
    int Count(Engine::LogLevel level, std::string_view text) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == level && line.second.find(text) != std::string::npos;
        }));
    }
    int Warnings() const {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const auto& line) { return line.first == Engine::LogLevel::Warning; }));
    }

    std::vector<std::pair<Engine::LogLevel, std::string>> lines;

private:
    Engine::Log::Sink _previous;
};

}  // namespace GameKit::Testing
