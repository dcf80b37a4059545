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
/// Each line is flushed at once; a failed write logs one warning per sink and the call is dropped. Main thread only.
class JsonlSink final {
public:
    /// 1 MiB.
    static constexpr std::uintmax_t kDefaultMaxBytes = 1u << 20;

    JsonlSink(std::filesystem::path folder, std::string sink, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void Write(std::string_view name, Engine::Json params);

    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path OldFile() const;

private:
    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::string _sink;
    std::uintmax_t _maxBytes;
    bool _warned = false;
};

}  // namespace Sdk
