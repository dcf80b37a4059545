/*
 * Reads a country and a city out of the answers of several lookup services, first as a plain
 * function over text, then as a whole lookup against a local server. The lookup walks a list of
 * addresses while the test pumps HTTP and frames by turns. Its result lands in two places, the
 * static country and city and the player's statistics. The service key travels inside an address,
 * so the captured log is searched for it at the end.
 */
#include "game/online/geo_location.h"

#include "engine/net/http.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/player/player_data_fixture.h"
#include "kit/support/file_server.h"

#include <gtest/gtest.h>

#include <thread>

namespace Cadenzo::Testing {
namespace {

using GameKit::Testing::FileServer;

// An empty or null value still counts as present. With an empty `countryCode` the read fails
// though `country` holds FR, and with a null `region` the city stays empty though `city` holds
// Berlin. The ending " City" is cut from Hanoi City, while Cityville stays whole.
TEST(GeoLocationRules, AnswersAreReadByTheFirstKeyPresent) {
    struct Case {
        const char* json;
        bool ok;
        const char* code;
        const char* name;
        const char* city;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"countryCode":"VN","countryName":"Viet Nam","regionName":"Hanoi City"})", true, "VN", "Viet Nam",
              "Hanoi"},
             {R"({"country_code":"US","country_name":"United States","city":"Cityville"})", true, "US", "United States",
              "Cityville"},
             {R"({"countryCode":"","country":"FR"})", false, "", "FR", ""},
             {R"({"country":"DE","region":null,"city":"Berlin"})", true, "DE", "DE", ""},
             {"<html>busy</html>", false, "", "", ""},
             {"[1,2]", false, "", "", ""},
         }) {
        std::string code, name, city;
        EXPECT_EQ(GeoLocation::TryExtractGeoData(c.json, code, name, city), c.ok) << c.json;
        EXPECT_EQ(code, c.code) << c.json;
        EXPECT_EQ(name, c.name) << c.json;
        EXPECT_EQ(city, c.city) << c.json;
    }
}

TEST_F(PlayerDataTest, TheFirstAnswerWithACityWinsAndTheKeyNeverReachesTheLog) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    FileServer server;
    server.Set("/s1/api/json", {R"({"countryCode":"US","countryName":"United States"})"});
    server.Set("/s2/ipgeo", {"", 0, FileServer::Mode::Normal, FileServer::Mode::Fail});
    server.Set("/s3/json", {"<html>error</html>"});
    server.Set("/s4/json/", {R"({"countryCode":"VN","countryName":"Viet Nam","regionName":"Hanoi City"})"});
    // the fifth service has no answer at all
    std::vector<std::string> hosts;
    for (int i = 1; i <= 5; ++i) hosts.push_back(server.Url("/s" + std::to_string(i)));
    auto addresses = GeoLocation::Addresses(hosts, key);
    ASSERT_EQ(addresses.size(), 5u);
    EXPECT_EQ(addresses[1], server.Url("/s2/ipgeo?apiKey=" + key));
    // A key is one query value, whatever the setting holds.
    EXPECT_EQ(GeoLocation::Addresses({"a", "b"}, "k&x=1")[1], "https://b/ipgeo?apiKey=k%26x%3D1");

    UserDataProfile& profile = StartUp();
    profile.InitializeGeneralStatisticsData(&catalogue, "me", {});
    Engine::Runtime runtime;
    runtime.Scenes().Register("Main", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Main");
    runtime.RunFrame(1.0 / 60);
    auto& geo = runtime.Scenes().Persistent().CreateObject("Geo").AddComponent<GeoLocation>();
    geo.SetProfile(&profile);
    geo.SetAddresses(addresses);
    auto lookup = geo.GetCountryCodeAsync();
    // Answers arrive in real time while frames step a virtual clock, so each turn sleeps 2 ms:
    // 2000 turns allow at least four seconds.
    for (int i = 0; i < 2000 && !lookup.IsCompleted(); ++i) {
        Engine::Http::Pump();
        runtime.RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(lookup.IsCompleted());
    EXPECT_EQ(GeoLocation::CountryCode(), "VN");
    EXPECT_EQ(GeoLocation::City(), "Hanoi");
    // The profile keeps the code in lower case, the static one in upper case.
    EXPECT_EQ(profile.GetGeneralStatisticsData().CountryCode(), "vn");
    EXPECT_EQ(profile.GetGeneralStatisticsData().City(), "Hanoi");
    // With no lines captured, the search for the key below would pass without checking anything.
    EXPECT_GT(log.lines.size(), 0u);
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find(key), std::string::npos) << line;
    runtime.Shutdown();
    Engine::Http::Shutdown();
}

}  // namespace
}  // namespace Cadenzo::Testing
