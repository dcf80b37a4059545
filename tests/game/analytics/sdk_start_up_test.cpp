/*
 * Checks when the attribution and social services start and what they leave behind in their local
 * sinks and in the log. Attribution is wired to its component before the object is activated, and
 * then waits for the ad layer's initialised event, which the tests raise by hand. The social
 * service is started by a direct call whose callback answers before the initialisation has
 * finished.
 */
#include "game/analytics/adjust_manager.h"
#include "game/analytics/facebook_initializer.h"
#include "game/game_test_world.h"
#include "game/gm/gm_tool2.h"
#include "sdk/ads/ads_sdk_events.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

struct SdkStartUpTest : ::testing::Test {
    Engine::Testing::TestFolder data;
    Testing::LogCapture log;
};

TEST_F(SdkStartUpTest, AttributionStartsWhenTheMediationServiceHasStartedAndNeverLogsTheToken) {
    Testing::Launch launch(data.Path());
    auto& object = launch.Object("Adjust");
    auto& adjust = object.AddComponent<AdjustManager>();
    adjust.SetAttribution(std::make_shared<Sdk::LocalAttribution>(launch.analytics));
    adjust.SetAppToken("abcdef123456");
    object.SetActive(true);
    launch.Frames(1);
    // An active component and a full frame are not enough to start attribution; the event below is
    // what triggers it.
    EXPECT_TRUE(Testing::ReadSink(launch.analytics, "attribution").empty());

    Sdk::AdsSdkEvents::OnSdkInitialized.Invoke();
    const auto lines = Testing::ReadSink(launch.analytics, "attribution");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Find("params")->Find("environment")->AsString(), "Production");
    EXPECT_TRUE(log.Has("AdjustManager: InitSdk: Production"));
    // The token must stay out of both places that keep text, the captured log and the raw
    // attribution file.
    for (const auto& line : log.lines) EXPECT_EQ(line.find("abcdef123456"), std::string::npos);
    std::ifstream in(launch.analytics / "attribution.jsonl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).find("abcdef123456"), std::string::npos);
}

TEST_F(SdkStartUpTest, TheTesterPanelsSwitchPicksTheSandbox) {
    Testing::Launch launch(data.Path());
    // Set before the initialised event, since the environment is settled by the time that event
    // has been handled.
    GMTool2::Instance().gmData->isUseAdjustSandbox = true;
    auto& object = launch.Object("Adjust");
    object.AddComponent<AdjustManager>().SetAttribution(std::make_shared<Sdk::LocalAttribution>(launch.analytics));
    object.SetActive(true);
    Sdk::AdsSdkEvents::OnSdkInitialized.Invoke();
    EXPECT_TRUE(log.Has("AdjustManager: InitSdk: Sandbox"));
}

TEST_F(SdkStartUpTest, SocialStartAnswersAtOnceAndActivatesWhenInitialisationCompletes) {
    Testing::Launch launch(data.Path());
    auto social = std::make_shared<Sdk::LocalSocialSdk>(launch.analytics);
    auto& object = launch.Object("Social");
    auto& service = object.AddComponent<FacebookInitializer>();
    service.SetSocialSdk(social);
    object.SetActive(true);
    // Empty until the callback runs, which tells no answer apart from a refusal. It is checked
    // before a frame has passed, while the log line for completed initialisation comes only after
    // further frames.
    std::optional<bool> answer;
    service.InitInternal([&](bool ok, const std::string&) { answer = ok; });
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_FALSE(log.Has("Facebook SDK Initialized"));
    launch.Frames(2);
    EXPECT_TRUE(log.Has("Facebook SDK Initialized"));

    // Already up: only the activation.
    service.InitInternal({});
    const auto lines = Testing::ReadSink(launch.analytics, "social");
    std::vector<std::string> names;
    names.reserve(lines.size());
    for (const auto& l : lines) names.push_back(l.Find("name")->AsString());
    // One init and two activations: the second call finds the service running and does not
    // initialise it again.
    EXPECT_EQ(names, (std::vector<std::string>{"init", "activate_app", "activate_app"}));
}

}  // namespace
}  // namespace Cadenzo
