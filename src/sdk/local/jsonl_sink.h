#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Sdk {

/// An append-only log of calls: one JSON object a line, {"name": ..., "params": {...}}, in
/// `<folder>/<sink>.jsonl`. When a line would take the file past `maxBytes`, the file is moved to
/// `<sink>.old.jsonl` (replacing an older one) and a new file begins, so a sink never holds more than twice the cap.
/// Each line is written out at once; a failed write logs one warning per sink and the call is dropped. The line is
/// built in a kept buffer and the file stays open while it is the one at the sink's path, so a call costs no heap
/// allocation once the buffer has grown to the longest line. Main thread only.
class JsonlSink final {
public:
    /// 1 MiB.
    static constexpr std::uintmax_t kDefaultMaxBytes = 1u << 20;

    JsonlSink(std::filesystem::path folder, std::string sink, std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~JsonlSink();
    JsonlSink(const JsonlSink&) = delete;
    JsonlSink& operator=(const JsonlSink&) = delete;

    void Write(std::string_view name, const Engine::Json& params);
    /// Writes a line whose "params" object `writeParams(std::string& out)` appends to `out` as compact JSON
    /// (Engine::JsonText).
    template <class F>
    void WriteWith(std::string_view name, F&& writeParams) {
        _line.clear();
        _line += "{\"name\":";
        Engine::JsonText::AppendString(_line, name);
        _line += ",\"params\":";
        writeParams(_line);
        _line += "}\n";
        AppendLine();
    }

    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path OldFile() const;

private:
    /// Appends `_line` to the file, moving a full file aside first.
    void AppendLine();
    void Fail(std::string_view why);
    void Close();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::string _sink;
    std::uintmax_t _maxBytes;
    std::string _line;
    /// The open file, or -1.
    int _fd = -1;
    bool _warned = false;
};

}  // namespace Sdk
