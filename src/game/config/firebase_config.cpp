/*
 * Overlays JSON text on the one configuration record and answers revive prices from it. The mock
 * takes the same path as fetched values, but its failures end in the log, whereas ApplyJson throws
 * to its caller.
 */
#include "game/config/firebase_config.h"

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

#include <algorithm>
#include <stdexcept>

namespace Cadenzo {

std::int32_t GameConfigFirebase::RevivePrice(int reviveCount) const {
    if (GoldRevive.empty()) return 0;
    const int last = int(GoldRevive.size()) - 1;
    // With prices {3, 5, 8}, counts 0, 1 and 2 give 3, 5 and 8; 7 also gives 8, and -1 gives 3.
    return GoldRevive[std::size_t(std::clamp(reviveCount, 0, last))];
}

void FirebaseConfig::SetInstance(std::shared_ptr<FirebaseConfig> instance) {
    if (_instance) {
        Engine::Log::Error("FirebaseConfig instance already set");
        return;
    }
    _instance = std::move(instance);
}

void FirebaseConfig::ApplyJson(std::string_view json) {
    const Engine::Json parsed = Engine::Json::Parse(json);
    if (!parsed.IsObject()) throw std::runtime_error("expected a JSON object, got " + std::string(parsed.TypeName()));
    // Copied first because FromJson writes straight into _data and may already have replaced the
    // list when it fails.
    const std::vector<std::int32_t> goldRevive = _data.GameConfig.GoldRevive;
    const Engine::JsonReadResult result = Engine::FromJson(parsed, _data, Engine::JsonReadPolicy::RemoteConfig());
    // Every reader indexes the price list, so an empty one would break the revive offer.
    if (_data.GameConfig.GoldRevive.empty()) {
        Engine::Log::Warning("[RemoteConfig] GameConfig.GoldRevive is empty; the old prices stay");
        _data.GameConfig.GoldRevive = goldRevive;
    }
    // Thrown only after the price list is restored, so a half-applied overlay cannot leave an
    // emptied list behind.
    if (!result) throw std::runtime_error(result.ToString());
}

void FirebaseConfig::ApplyJsonConfigMock() {
    const auto text = Engine::Resources::LoadText("RemoteConfigMock");
    if (!text || text->empty()) {
        Engine::Log::Error("RemoteConfigMock.json not found");
        return;
    }
    try {
        ApplyJson(*text);
    } catch (const std::exception& e) {
        Engine::Log::Error("ApplyJsonConfigMock error: {}", e.what());
    }
}

void FirebaseConfig::PrintJson() const { Engine::Log::Info(Engine::Serialize(_data, 2)); }

}  // namespace Cadenzo
