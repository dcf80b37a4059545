#pragma once

#include "kit/saves/cache_utils.h"
#include "kit/saves/save_json.h"

#include <functional>
#include <string>
#include <string_view>

namespace GameKit {

/// An object kept as one JSON file in the save folder (CacheUtils::DataPath()), written whole after each change
/// and filled in place when read back.
class ISaveLoadData {
public:
    virtual ~ISaveLoadData() = default;

    /// The file's name inside the save folder, without extension.
    virtual std::string FileName() const = 0;
    /// Start-up step: loads the file, then builds what derives from the loaded data.
    virtual void Initialize() = 0;

    /// The saved members as one JSON object.
    virtual Engine::Json WriteSaveJson() const = 0;
    /// Fills the object in place: lists and maps append, records fill, absent keys keep their values.
    virtual Engine::JsonReadResult ReadSaveJson(const Engine::Json& json) = 0;
};

/// The usual implementation of the JSON half of ISaveLoadData: the saved members are `Derived::Fields()`.
template <class Derived>
class SaveLoadRecord : public ISaveLoadData {
public:
    Engine::Json WriteSaveJson() const override { return SaveJson::Write(static_cast<const Derived&>(*this)); }
    Engine::JsonReadResult ReadSaveJson(const Engine::Json& json) override {
        return SaveJson::Read(json, static_cast<Derived&>(*this), Engine::JsonReadPolicy::SaveFile());
    }

private:
    // Only the saved type itself derives from its record base.
    friend Derived;
    SaveLoadRecord() = default;
};

class SaveLoadDataExtensions final {
public:
    /// Writes the whole object to its file, compact, on one line. Throws SaveFileError when the write fails.
    static void Save(const ISaveLoadData& saveLoadData);
    /// Fills the object from its file. No file, or an empty one, changes nothing. Text that is not one JSON object,
    /// or a value that does not fit its member, throws SaveFileError; members read before the fault keep their
    /// new values and the file is left as it is.
    static void Load(ISaveLoadData& saveLoadData);

    /// What Save writes, without the file.
    static std::string ToText(const ISaveLoadData& saveLoadData);
    /// What Load does with the text of a file; empty text changes nothing.
    static void LoadFromText(ISaveLoadData& saveLoadData, std::string_view text);

    /// Load for a start-up that must go on: on a bad file, logs the reason, sets the file aside
    /// (CacheUtils::SetAside), calls `resetToDefaults` to undo what was filled before the fault, and returns
    /// false. Errors of Save are not caught here.
    static bool LoadOrSetAside(ISaveLoadData& saveLoadData, const std::function<void()>& resetToDefaults);
};

}  // namespace GameKit
