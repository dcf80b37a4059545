#include "driver.h"

#include "engine/scene/runtime.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace Cadenzo {

namespace {
double ParseSeconds(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        used = 0;
    }
    if (used != text.size() || !(value >= 0) || value > 24 * 3600)
        throw CommandError{"'" + text + "' is not a number of seconds"};
    return value;
}
}  // namespace

Driver::Driver(GameHost& host) : _host(host), _frame(1.0 / host.GetOptions().fps) {
    _commands["wait"] = {1, [this](const Words& w) {
                             Frames(ParseSeconds(w[1]));
                             return std::string();
                         }};
    _commands["stall"] = {1, [this](const Words& w) {
                              OneFrame(ParseSeconds(w[1]));
                              return std::string();
                          }};
    _commands["state"] = {0, [this](const Words&) {
                              nlohmann::ordered_json state;
                              auto* scene = _host.Runtime().Scenes().ActiveScene();
                              state["scene"] = scene ? nlohmann::ordered_json(scene->Name()) : nlohmann::ordered_json();
                              state["views"] = nlohmann::ordered_json::array();
                              state["texts"] = nlohmann::ordered_json::array();
                              state["buttons"] = nlohmann::ordered_json::array();
                              state["ad"] = nullptr;
                              state["song"] = nullptr;
                              std::string text = state.dump();
                              return text.substr(1, text.size() - 2);
                          }};
}

void Driver::OneFrame(double seconds) {
    if (!_host.RunFrame(seconds)) throw CommandError{"the game has quit"};
}

void Driver::Frames(double seconds) {
    const long frames = std::lround(seconds / _frame);
    for (long i = 0; i < frames; ++i) OneFrame(_frame);
}

std::string Driver::Execute(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string w; in >> w;) words.push_back(w);
    nlohmann::ordered_json answer;
    try {
        if (words.empty()) throw CommandError{"empty command"};
        auto it = _commands.find(words[0]);
        if (it == _commands.end()) throw CommandError{"unknown command '" + words[0] + "'"};
        if (static_cast<int>(words.size()) - 1 < it->second.minWords)
            throw CommandError{"'" + words[0] + "' needs " + std::to_string(it->second.minWords) + " argument(s)"};
        const std::string members = it->second.run(words);
        return members.empty() ? "{\"ok\":true}" : "{\"ok\":true," + members + "}";
    } catch (const CommandError& e) {
        _failed = true;
        answer["ok"] = false;
        answer["error"] = e.message;
    } catch (const std::exception& e) {
        _failed = true;
        answer["ok"] = false;
        answer["error"] = e.what();
    }
    return answer.dump();
}

}  // namespace Cadenzo
