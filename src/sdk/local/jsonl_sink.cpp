#include "sdk/local/jsonl_sink.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"

#include <fstream>
#include <system_error>

namespace Sdk {

JsonlSink::JsonlSink(std::filesystem::path folder, std::string sink, std::uintmax_t maxBytes)
    : _folder(std::move(folder)), _sink(std::move(sink)), _maxBytes(maxBytes) {
    _file = _folder / (_sink + ".jsonl");
}

std::filesystem::path JsonlSink::OldFile() const { return _folder / (_sink + ".old.jsonl"); }

void JsonlSink::Write(std::string_view name, Engine::Json params) {
    Engine::Json line = Engine::Json::MakeObject();
    line.Set("name", Engine::Json(name));
    line.Set("params", params.IsNull() ? Engine::Json::MakeObject() : std::move(params));
    const std::string text = line.Dump() + "\n";

    auto fail = [&](const std::string& why) {
        if (!_warned) Engine::Log::Warning("[Analytics] The {} log cannot be written: {}", _sink, why);
        _warned = true;
    };
    if (auto made = Engine::FileSystem::CreateDirectories(_folder); !made) return fail(made.Error());
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    if (!error && size + text.size() > _maxBytes && size > 0) {
        if (auto moved = Engine::FileSystem::Move(_file, OldFile()); !moved) return fail(moved.Error());
    }
    // An append-only log, not a save: a crash can at worst cut its last line, which readers skip.
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) return fail("write failed");
}

}  // namespace Sdk
