/*
 * Tests that SDKManager::Init starts analytics with the key and channel from SDKDefine, switches
 * its log on and logs the test device, or else logs and returns the error. The demo analytics
 * state lives outside the fixture, so it is reset both before and after each test. The forms of
 * the identifiers are checked separately.
 */
#include "startup/sdk_manager.hpp"

#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/analytics/analytics_sdk.hpp"
#include "platform/sdk/analytics/demo_analytics.hpp"
#include "startup/sdk_define.hpp"
#include "tests/support/world_fixture.hpp"

using platform::AnalyticsSdk;
using platform::LogLevel;

namespace {

class SDKManagerTest : public WorldFixture {
  protected:
    SDKManagerTest() { platform::ResetDemoAnalytics(); }
    ~SDKManagerTest() override { platform::ResetDemoAnalytics(); }
};

TEST_F(SDKManagerTest, IdentifiersFromTheBuildHaveTheirForms) {
    // regex_match needs the whole text to fit, so 24 and 18 are exact lengths and an upper-case
    // letter fails.
    EXPECT_TRUE(std::regex_match(SDKDefine::Statra_Android_Key(), std::regex("[0-9a-f]{24}")));
    EXPECT_TRUE(std::regex_match(SDKDefine::Quillo_Client_Id(), std::regex("[a-z0-9]{18}")));
    EXPECT_EQ(SDKDefine::Statra_Channel(), "Quillo");
}

TEST_F(SDKManagerTest, StartsAnalyticsWithItsLogOnAndLogsTheTestDevice) {
    const platform::AnalyticsStatus status = SDKManager::Instance()->Init();
    EXPECT_TRUE(status.ok) << status.error;
    EXPECT_TRUE(AnalyticsSdk::IsStarted());
    EXPECT_TRUE(AnalyticsSdk::IsLogEnabled());
    EXPECT_EQ(platform::Preferences().GetInt(AnalyticsSdk::StartCountKey), 1);
    std::string deviceInfo;
    ASSERT_TRUE(AnalyticsSdk::GetTestDeviceInfo(deviceInfo).ok);
    EXPECT_TRUE(log.Contains(deviceInfo));
    EXPECT_EQ(nlohmann::json::parse(deviceInfo, nullptr, false).value("channel", ""), "Quillo");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    // The key has to stay out of the log even though the analytics log is on.
    EXPECT_FALSE(log.Contains(SDKDefine::Statra_Android_Key()));
}

TEST_F(SDKManagerTest, AFailedStartIsLoggedAndPassedOn) {
    platform::DemoAnalyticsSettings().failStart = true;
    const platform::AnalyticsStatus status = SDKManager::Instance()->Init();
    EXPECT_FALSE(status.ok);
    // Starting analytics directly with the same arguments, while failStart is still set, yields
    // the reference error, so the test keeps no copy of its wording.
    EXPECT_EQ(
        status.error,
        AnalyticsSdk::Start(SDKDefine::Statra_Android_Key(), SDKDefine::Statra_Channel()).error);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Analytics start failed: " + status.error});
    EXPECT_FALSE(AnalyticsSdk::IsStarted());
    EXPECT_FALSE(AnalyticsSdk::IsLogEnabled());
    // A start is counted only when it succeeds: 1 in the test above, no stored key here.
    EXPECT_FALSE(platform::Preferences().HasKey(AnalyticsSdk::StartCountKey));
}

}  // namespace
