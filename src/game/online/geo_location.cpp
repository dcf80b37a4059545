/*
 * Asks the configured geo-IP services where the player is and keeps the result in one process-wide
 * LocationData that the static getters read. InitAsync first tries the profile's saved statistics;
 * when one of the three values is blank it runs GetCountryCodeAsync, which picks one answer and
 * passes it to ApplyGeoResult for the getters and the profile. SetProfile and SetAddresses have to
 * be called before InitAsync, which otherwise finishes without asking anyone.
 */
#include "game/online/geo_location.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "game/player/user_data_profile.h"

#include <algorithm>

namespace Cadenzo {

namespace {
GeoLocation* instance = nullptr;
LocationData& Found() {
    static LocationData found;
    return found;
}

/// The first key present wins, even when its value is empty.
std::string FirstOf(const Engine::Json& object, std::initializer_list<const char*> keys) {
    // A null value ends the search like an empty one, and a number or boolean comes back as its
    // JSON text. For the country code, {"country_code": "", "country": "VN"} gives "", not "VN".
    for (const char* key : keys) {
        const Engine::Json* value = object.Find(key);
        if (!value) continue;
        if (value->IsNull()) return "";
        return value->IsString() ? value->AsString() : value->Dump();
    }
    return "";
}

// Changes ASCII letters only, byte for byte, so a position found in the result is also valid in
// the original text. TryExtractGeoData relies on that for its cut.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}
}  // namespace

std::string GeoLocation::CountryCode() { return Found().countryCode; }
std::string GeoLocation::City() { return Found().city; }
std::string GeoLocation::CountryName() { return Found().countryName; }

void GeoLocation::Awake() { instance = this; }
void GeoLocation::OnDestroy() {
    // Another object may have registered itself since; only the registered one clears the pointer.
    if (instance == this) instance = nullptr;
}

std::vector<std::string> GeoLocation::Addresses(const std::vector<std::string>& hosts, const std::string& apiKey) {
    struct Service {
        const char* scheme;
        const char* path;
    };
    // In the order of preference; the third and fourth services speak plain HTTP only.
    static constexpr Service services[] = {
        {"https://", "/api/json"}, {"https://", "/ipgeo?apiKey="}, {"http://", "/json"},
        {"http://", "/json/"},     {"https://", "/json"},
    };
    std::vector<std::string> out;
    for (std::size_t i = 0; i < hosts.size() && i < std::size(services); ++i) {
        // Hosts belong to services by position, so an empty string keeps a place: {"", "host"}
        // asks only the second service, with that service's path and key. Hosts beyond the table's
        // end are ignored.
        if (hosts[i].empty()) continue;
        std::string base = hosts[i].find("://") == std::string::npos ? services[i].scheme + hosts[i] : hosts[i];
        std::string url = base + services[i].path;
        if (i == 1) url += Engine::PercentEncode(apiKey);  // a setting: it must not add query parts of its own
        out.push_back(std::move(url));
    }
    return out;
}

// Without a '?' find gives npos, and substr then keeps the whole address.
std::string GeoLocation::WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

bool GeoLocation::TryExtractGeoData(const std::string& json, std::string& countryCode, std::string& countryName,
                                    std::string& city) {
    // Cleared first, so unreadable JSON leaves all three empty. An object without a country code
    // also answers false but may have filled the other two.
    countryCode.clear();
    countryName.clear();
    city.clear();
    auto parsed = Engine::Json::TryParse(json);
    if (!parsed || !parsed->IsObject()) return false;
    // "country" stands in both country lists: an answer with just {"country": "VN"} sets code and
    // name alike to "VN".
    countryCode = FirstOf(*parsed, {"countryCode", "country_code", "country", "country_code2"});
    countryName = FirstOf(*parsed, {"countryName", "country_name", "country", "country_name2"});
    // The region is preferred; "city" is read only when none of the region keys is present.
    city = FirstOf(*parsed, {"regionName", "region_name", "region", "city"});
    // "Hanoi City" is the region "Hanoi"; a value that starts with "City" stays whole.
    std::size_t at = Lower(city).find("city", 1);
    // Everything from the match on is cut, then the blanks before it: "Ho Chi Minh City (HCMC)"
    // becomes "Ho Chi Minh".
    if (!city.empty() && at != std::string::npos) {
        city.resize(at);
        while (!city.empty() && (city.back() == ' ' || city.back() == '\t')) city.pop_back();
    }
    return !countryCode.empty();
}

Engine::Task<bool> GeoLocation::InitAsync() {
    if (!_profile) co_return true;
    const GeneralStatisticsData& stats = _profile->GetGeneralStatisticsData();
    if (!stats.CountryCode().empty() && !stats.City().empty() && !stats.CountryName().empty()) {
        Found() = {stats.CountryCode(), stats.CountryName(), stats.City()};
        co_return true;
    }
    // No service configured: nothing to ask, and no failure to report.
    if (_apis.empty()) co_return true;
    if (_profile->IsNewUser()) {
        GetCountryCodeAsync().Forget();
        co_return true;
    }
    co_await GetCountryCodeAsync();
    co_return true;
}

Engine::Task<std::optional<std::string>> GeoLocation::FetchGeoJsonOrNullAsync(std::string apiUrl, int timeoutMs) {
    try {
        // Milliseconds become seconds; the floating-point divisor keeps fractions, so 1500 gives
        // 1.5.
        auto response = co_await Engine::Http::Get(apiUrl, timeoutMs / 1000.0);
        if (!response.ok || response.body.empty()) co_return std::nullopt;
        co_return response.Text();
    } catch (const Engine::OperationCanceled&) {
        // A cancelled request leaves no log line and counts as a service without an answer.
        co_return std::nullopt;
    } catch (const std::exception& error) {
        Engine::Log::Error("Error fetching geo JSON from " + WithoutQuery(apiUrl) + ": " + error.what());
    }
    co_return std::nullopt;
}

Engine::Task<> GeoLocation::GetCountryCodeAsync() {
    // A copy, so that apis[i] still belongs to answers[i] if SetAddresses replaces the list during
    // the wait.
    std::vector<std::string> apis = _apis;
    std::vector<Engine::Task<std::optional<std::string>>> asked;
    asked.reserve(apis.size());
    for (const auto& url : apis) asked.push_back(FetchGeoJsonOrNullAsync(url, TIMEOUT_MS));
    std::vector<std::optional<std::string>> answers;
    answers.reserve(asked.size());
    // Waiting in list order, and for all of them, makes the choice depend on the order of
    // preference and not on which service is fastest.
    for (auto& task : asked) answers.push_back(co_await task);

    std::optional<std::pair<std::string, LocationData>> withoutCity;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::optional<std::string>& answer = answers[i];
        if (!answer || answer->empty()) continue;
        LocationData location;
        if (!TryExtractGeoData(*answer, location.countryCode, location.countryName, location.city)) continue;
        if (!location.city.empty()) {
            ApplyGeoResult(apis[i], location);
            co_return;
        }
        // The first answer with a country but no city is kept as a fallback. If service 0 gives
        // only a country and service 2 gives both, 2 is used; if no answer has a city, 0 is.
        if (!withoutCity) withoutCity = {apis[i], location};
    }
    if (withoutCity) {
        ApplyGeoResult(withoutCity->first, withoutCity->second);
        co_return;
    }
    Engine::Log::Error("GeoLocation: Failed to fetch from all APIs");
}

void GeoLocation::ApplyGeoResult(const std::string& apiUrl, const LocationData& location) {
    Found() = location;
    Engine::Log::Info("GeoLocation from " + WithoutQuery(apiUrl) + ": " + location.countryCode + ", " +
                      location.countryName + ", " + location.city);
    // Statistics that are not initialized yet are left alone; the getters already have the
    // location from the assignment above.
    if (_profile && _profile->GetGeneralStatisticsData().IsInitialized())
        _profile->GetGeneralStatisticsData().SetLocationData(*_profile, location);
}

}  // namespace Cadenzo
