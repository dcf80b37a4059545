#pragma once

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace GameKit::GM {

/// The preference store the GM kit writes to: the game's shared store unless a test or tool set another.
Engine::Preferences& GMPreferences();
/// nullptr restores the shared store.
void SetGMPreferences(Engine::Preferences* preferences);

/// Base of a GM record: its switches and values are stored as one JSON object under "GM_LOCAL_CACHE_DATA". One
/// key serves the whole process, so an application has one stored record.
class GMDataCacher {
public:
    static constexpr std::string_view LOCAL_CACHE_DATA = "GM_LOCAL_CACHE_DATA";

    virtual ~GMDataCacher() = default;
    /// The record's JSON form.
    virtual std::string ToJson() const = 0;

    /// Stores the record and flushes the store to its file.
    static void Save(const GMDataCacher& data);
    /// The stored text, or "{}" when nothing is stored.
    static std::string LoadText();

    /// Replaces `target` with a new T read from `json` (fresh: fields the text lacks keep their defaults, unknown
    /// keys are ignored). Text that is not a record of T is logged and gives the defaults.
    template <class T>
    static void SetData(std::shared_ptr<T>& target, std::string_view json) {
        auto fresh = std::make_shared<T>();
        const auto result = Engine::Deserialize(json, *fresh, Engine::JsonReadPolicy::Fresh());
        if (!result) {
            Engine::Log::Warning("GM local cache unreadable, using defaults: " + result.ToString());
            fresh = std::make_shared<T>();
        }
        target = std::move(fresh);
    }
    /// SetData with the stored text.
    template <class T>
    static void ApplyLocalData(std::shared_ptr<T>& target) {
        SetData(target, LoadText());
    }
};

}  // namespace GameKit::GM
