#pragma once

#include "game/config/firebase_config_data.h"

#include <memory>
#include <string_view>

namespace Cadenzo {

/// The one record of tunable values, layered at start-up: the defaults of FirebaseConfigData, then the resource
/// "RemoteConfigMock", then the fetched remote values. Readers take `Instance()->Data()` when they need a value.
class FirebaseConfig final {
public:
    /// The installed configuration, or nullptr before installation.
    static FirebaseConfig* Instance() { return _instance.get(); }
    /// Installs `instance` when none is installed; otherwise logs an error and keeps the first.
    static void SetInstance(std::shared_ptr<FirebaseConfig> instance);
    /// Forgets the installed configuration (tests).
    static void ResetInstance() { _instance.reset(); }

    FirebaseConfigData& Data() { return _data; }
    const FirebaseConfigData& Data() const { return _data; }

    /// Overlays the JSON object `json` in place: members the record has are converted from their text (numbers,
    /// flags, nested records, arrays that replace the old one), others are ignored, and a null changes nothing.
    /// Stops at the first value that cannot be converted and throws std::runtime_error naming it; the members
    /// before it keep their new values. An empty `GoldRevive` is refused with a warning and the old list stays.
    void ApplyJson(std::string_view json);
    /// Overlays the resource "RemoteConfigMock"; logs and swallows any failure.
    void ApplyJsonConfigMock();
    /// Logs the whole record as indented JSON.
    void PrintJson() const;

private:
    static inline std::shared_ptr<FirebaseConfig> _instance;
    FirebaseConfigData _data;
};

}  // namespace Cadenzo
