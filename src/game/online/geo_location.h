#pragma once

#include "engine/core/task.h"
#include "game/player/general_statistics_data.h"
#include "kit/startup/service_init_base.h"

#include <optional>
#include <string>
#include <vector>

namespace Cadenzo {

class UserDataProfile;

/// Finds the player's country code, country name and city once, from five public geo-IP services asked at once
/// (hosts from `geo.hosts`, the second one's key from `geo.apiKey`); the best answer in their order fills the
/// blanks of the saved statistics. Always reports success; on a first launch it does not wait for the answer.
/// An address is never logged with its query, so the key stays out of the log.
class GeoLocation final : public GameKit::ServiceInitBase {
public:
    static constexpr int TIMEOUT_MS = 5000;

    static std::string CountryCode();
    static std::string City();
    static std::string CountryName();

    /// The five addresses from the hosts (a host may carry its own scheme) and the key; fewer hosts ask fewer.
    static std::vector<std::string> Addresses(const std::vector<std::string>& hosts, const std::string& apiKey);
    /// The three values of one answer; false when it is no JSON object or holds no country code.
    static bool TryExtractGeoData(const std::string& json, std::string& countryCode, std::string& countryName,
                                  std::string& city);
    /// An address without its query, for the log.
    static std::string WithoutQuery(const std::string& url);

    void SetProfile(UserDataProfile* profile) { _profile = profile; }
    void SetAddresses(std::vector<std::string> apis) { _apis = std::move(apis); }
    float Progress() const override { return 0; }
    Engine::Task<> GetCountryCodeAsync();

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Task<bool> InitAsync() override;

private:
    static Engine::Task<std::optional<std::string>> FetchGeoJsonOrNullAsync(std::string apiUrl, int timeoutMs);
    void ApplyGeoResult(const std::string& apiUrl, const LocationData& location);

    UserDataProfile* _profile = nullptr;
    std::vector<std::string> _apis;
    LocationData _location;
};

}  // namespace Cadenzo
