#include "sdk/local/jsonl_sink.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sdk {

JsonlSink::JsonlSink(std::filesystem::path folder, std::string sink, std::uintmax_t maxBytes)
    : _folder(std::move(folder)), _sink(std::move(sink)), _maxBytes(maxBytes) {
    _file = _folder / (_sink + ".jsonl");
}

JsonlSink::~JsonlSink() { Close(); }

std::filesystem::path JsonlSink::OldFile() const { return _folder / (_sink + ".old.jsonl"); }

void JsonlSink::Write(std::string_view name, const Engine::Json& params) {
    WriteWith(name, [&params](std::string& out) {
        if (params.IsNull())
            out += "{}";
        else
            params.DumpTo(out);
    });
}

void JsonlSink::Fail(std::string_view why) {
    if (!_warned) Engine::Log::Warning("[Analytics] The {} log cannot be written: {}", _sink, why);
    _warned = true;
}

void JsonlSink::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

void JsonlSink::AppendLine() {
    // The open file is used while it is still the one at the path: a file moved or deleted by someone else is let
    // go, and the next line starts a new one there, as opening the path for each line would.
    struct stat onDisk{};
    const bool present = ::stat(_file.c_str(), &onDisk) == 0;
    if (_fd >= 0) {
        struct stat held{};
        if (!present || ::fstat(_fd, &held) != 0 || held.st_dev != onDisk.st_dev || held.st_ino != onDisk.st_ino)
            Close();
    }
    const auto size = present ? static_cast<std::uintmax_t>(onDisk.st_size) : 0;
    if (size > 0 && size + _line.size() > _maxBytes) {
        Close();
        if (auto moved = Engine::FileSystem::Move(_file, OldFile()); !moved) return Fail(moved.Error());
    }
    if (_fd < 0) {
        if (auto made = Engine::FileSystem::CreateDirectories(_folder); !made) return Fail(made.Error());
        do _fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        while (_fd < 0 && errno == EINTR);
        if (_fd < 0) return Fail(std::strerror(errno));
    }
    // An append-only log, not a save: a crash can at worst cut its last line, which readers skip.
    const char* data = _line.data();
    std::size_t left = _line.size();
    while (left > 0) {
        const ssize_t written = ::write(_fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Close();
            return Fail("write failed");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

}  // namespace Sdk
