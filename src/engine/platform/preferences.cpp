/*
 * Keeps typed values in a sorted map that is filled from a JSON file at the first access and
 * written back by Save. Every read or change of a key goes through EnsureLoaded first. Changes
 * touch only memory and mark the store dirty; Save writes the whole map and clears that mark once
 * the write succeeds. The type of a value is not stored separately: it follows from how the number
 * or string is written, so Save and Load must agree on the notation.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace Engine {

namespace {

std::string Quote(std::string_view text) {
    // Invalid UTF-8 is replaced rather than refused, so one bad string cannot stop every other key from saving.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string FloatText(float value) {
    // The shortest text that reads back as the same float, always with a mark of a fraction.
    std::string text = fmt::format("{}", value);
    // Without the mark, 3.0f would be written as 3, come back as an integer, and GetFloat would
    // then give its fallback. A text such as 1e+20 already reads as a float.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {}

Preferences& Preferences::Shared() {
    static Preferences shared(Paths::DataDir() / "prefs.json");
    return shared;
}

void Preferences::EnsureLoaded() {
    if (_loaded) return;
    // Set before loading, so a failed load is not tried again at every access.
    _loaded = true;
    Load();
}

void Preferences::Load() {
    if (!FileSystem::Exists(_file)) return;
    auto text = FileSystem::ReadText(_file);
    if (!text) {
        SetAside(text.Error());
        return;
    }
    // The last argument turns parse exceptions off; bad text gives a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        SetAside("it is not a JSON object");
        return;
    }
    // Filled apart from the members, so a bad entry halfway through leaves no partly loaded store.
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, value] : document.items()) {
        // Unsigned values count as integers here too. One above INT64_MAX, such as
        // 9223372036854775808, does not fit the stored type and falls through to the last branch,
        // which sets the whole file aside.
        if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
            values.emplace(key, value.get<std::int64_t>());
        else if (value.is_number_float())
            values.emplace(key, static_cast<float>(value.get<double>()));
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else {
            SetAside(fmt::format("the key \"{}\" holds neither a number nor a string", key));
            return;
        }
    }
    _values = std::move(values);
}

void Preferences::SetAside(std::string_view why) {
    std::filesystem::path aside = _file;
    aside += ".damaged";
    // Looks for a free name, so files set aside earlier are not overwritten: .damaged, then
    // .damaged-2, then .damaged-3.
    for (int n = 2; FileSystem::Exists(aside); ++n) {
        aside = _file;
        aside += fmt::format(".damaged-{}", n);
    }
    if (IoStatus moved = FileSystem::Move(_file, aside); moved)
        Log::Warning("preferences: {} could not be read ({}); kept as {} and starting empty", _file.string(), why,
                     aside.string());
    else
        Log::Error("preferences: {} could not be read ({}) nor set aside ({}); starting empty", _file.string(), why,
                   moved.Error());
    _values.clear();
    // Written afresh at the next save, so the damaged file does not stay in the way.
    _dirty = true;
}

// Gives null both for an absent key and for a value of another type, which is how the getters come
// to their fallback. The pointer leads into the map, so it must be used before the key is changed
// or erased.
template <class T>
const T* Preferences::Get(std::string_view key) {
    EnsureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::Set(std::string_view key, Value value) {
    EnsureLoaded();
    auto it = _values.find(key);
    // The comparison covers the type as well as the value: int 1 replaced by float 1.0 is a
    // change. Setting an equal value leaves the store clean, so Save has nothing to write.
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else if (it->second != value)
        it->second = std::move(value);
    else
        return;
    _dirty = true;
}

bool Preferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureLoaded();
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void Preferences::DeleteAll() {
    EnsureLoaded();
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) {
    const std::int64_t* value = Get<std::int64_t>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Get<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Get<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, std::int64_t value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no notation for these values; written out, one would make the whole file unreadable
    // at the next load.
    if (!std::isfinite(value)) {
        Log::Warning("preferences: refused a non-finite value for \"{}\"", key);
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

IoStatus Preferences::Save() {
    // A store that was never accessed is not dirty either, so saving it neither reads nor writes
    // the file.
    if (!_dirty) return IoStatus::Ok();
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : _values) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        text += Quote(key);
        text += ": ";
        if (const auto* i = std::get_if<std::int64_t>(&value))
            text += std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&value))
            text += FloatText(*f);
        else
            text += Quote(std::get<std::string>(value));
    }
    // If no entry was written, the closing brace follows the opening one directly, giving {}.
    text += first ? "}\n" : "\n}\n";
    if (!_file.parent_path().empty())
        if (IoStatus made = FileSystem::CreateDirectories(_file.parent_path()); !made) return made;
    IoStatus written = FileSystem::WriteAtomic(_file, text);
    // After a failed write the store stays dirty, so a later Save tries again.
    if (written) _dirty = false;
    return written;
}

}  // namespace Engine
