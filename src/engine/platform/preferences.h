#pragma once

#include "engine/platform/io_result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A small key-value store of ints, floats and strings kept in one JSON file (written atomically by Save). The
/// file is read at the first access. A file that cannot be read back is set aside as `<name>.damaged` (or
/// `.damaged-2`, ...), never deleted, and the store starts empty. Reading a key as another type than it was
/// written gives the default. Main thread only.
class Preferences final {
public:
    explicit Preferences(std::filesystem::path file);

    /// The game's store: `prefs.json` in the data folder, opened at the first call.
    static Preferences& Shared();

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    void SetInt(std::string_view key, std::int64_t value);
    /// A NaN or an infinity is refused with a warning; the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Writes the file if anything changed since it was read or last saved.
    IoStatus Save();

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<std::int64_t, float, std::string>;

    void EnsureLoaded();
    void Load();
    void SetAside(std::string_view why);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Get(std::string_view key);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _loaded = false;
    bool _dirty = false;
};

}  // namespace Engine
