/*
 * Checks the analytics service through its static calls: which keys and channels it accepts, what
 * it stores, what it logs and how it can be made to fail. The service is shared by the whole
 * process, so the fixture resets the demo side around each test, and tests call
 * AnalyticsSdk::Reset to begin a new run within one test. Stored preferences outlast that reset,
 * which is how two runs can be compared.
 */
#include "platform/sdk/analytics/analytics_sdk.hpp"

#include <climits>
#include <string>

#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/analytics/demo_analytics.hpp"
#include "tests/support/world_fixture.hpp"

using platform::AnalyticsSdk;

namespace {

// The accepted form is 24 lower-case hexadecimal digits. The first test varies it one way at a
// time: upper case, 23 digits, 25 digits, and a "g" at the end.
constexpr const char* Key = "0123456789abcdef01234567";

class AnalyticsSdkTest : public WorldFixture {
  protected:
    // Reset on both sides, so a setting such as analytics=fail from one test does not reach the
    // next.
    AnalyticsSdkTest() { platform::ResetDemoAnalytics(); }
    ~AnalyticsSdkTest() override { platform::ResetDemoAnalytics(); }
};

TEST_F(AnalyticsSdkTest, StartChecksTheKeyAndTheChannel) {
    struct Case {
        const char* key;
        const char* channel;
        bool ok;
    };
    for (const Case& c :
         {Case{Key, "Quillo", true}, Case{"0123456789ABCDEF01234567", "Quillo", false},
          Case{"0123456789abcdef0123456", "Quillo", false},
          Case{"0123456789abcdef012345678", "Quillo", false},
          Case{"0123456789abcdef0123456g", "Quillo", false}, Case{Key, "", false}}) {
        // Without this, the successful first case would leave the service started and IsStarted
        // would be true for the rejected cases.
        AnalyticsSdk::Reset();
        const platform::AnalyticsStatus status = AnalyticsSdk::Start(c.key, c.channel);
        EXPECT_EQ(status.ok, c.ok) << c.key << " / " << c.channel;
        EXPECT_EQ(status.error.empty(), c.ok);
        EXPECT_EQ(AnalyticsSdk::IsStarted(), c.ok);
    }
    // Checked after the accepted and the rejected starts: neither may write the key to the log.
    EXPECT_FALSE(log.Contains(Key));
}

TEST_F(AnalyticsSdkTest, RecordsEachRunsStartInItsOwnStorage) {
    std::string firstDevice;
    for (int run = 1; run <= 2; ++run) {
        AnalyticsSdk::Reset();
        ASSERT_TRUE(AnalyticsSdk::Start(Key, "Quillo").ok);
        // The second start succeeds but is not counted: the stored count is 1 after the first run
        // and 2 after the second, not 2 and 4.
        ASSERT_TRUE(AnalyticsSdk::Start(Key, "Quillo").ok);  // again in the same run
        EXPECT_EQ(platform::Preferences().GetInt(AnalyticsSdk::StartCountKey), run);
        std::string info;
        ASSERT_TRUE(AnalyticsSdk::GetTestDeviceInfo(info).ok);
        if (run == 1) firstDevice = info;
        EXPECT_EQ(info, firstDevice) << "the device changed between runs";
    }
    for (const auto& [key, value] : platform::Preferences().Snapshot())
        EXPECT_TRUE(std::string_view(key).starts_with(AnalyticsSdk::StoragePrefix)) << key;
}

// Its own storage can be damaged too: the start count stops at its largest value instead of
// wrapping round, and a device id that is not UTF-8 is shown with U+FFFD, not thrown on.
TEST_F(AnalyticsSdkTest, DamagedOwnStorageNeitherWrapsNorThrows) {
    struct Case {
        int startsBefore;
        int startsAfter;
    };
    for (const Case c : {Case{INT_MAX, INT_MAX}, Case{INT_MAX - 1, INT_MAX}, Case{0, 1}}) {
        SCOPED_TRACE(c.startsBefore);
        AnalyticsSdk::Reset();
        // Written between Reset and Start, because Start is what reads the old count and stores
        // the new one.
        platform::Preferences().SetInt(AnalyticsSdk::StartCountKey, c.startsBefore);
        platform::Preferences().SetString(AnalyticsSdk::DeviceIdKey, "demo-\xff\xfe");
        ASSERT_TRUE(AnalyticsSdk::Start(Key, "Quillo").ok);
        EXPECT_EQ(platform::Preferences().GetInt(AnalyticsSdk::StartCountKey), c.startsAfter);
        std::string info;
        ASSERT_TRUE(AnalyticsSdk::GetTestDeviceInfo(info).ok);
        // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8.
        EXPECT_NE(info.find("demo-\xef\xbf\xbd\xef\xbf\xbd"), std::string::npos) << info;
    }
}

TEST_F(AnalyticsSdkTest, OwnLogLinesOnlyWhileSwitchedOn) {
    ASSERT_TRUE(AnalyticsSdk::Start(Key, "Quillo").ok);
    EXPECT_FALSE(log.Contains("[Analytics]"));
    ASSERT_TRUE(AnalyticsSdk::SetLogEnabled(true).ok);
    EXPECT_TRUE(log.Contains("[Analytics] log output on"));
    ASSERT_TRUE(AnalyticsSdk::SetLogEnabled(false).ok);
    // Drops the lines written while logging was on, which would otherwise satisfy the search
    // below.
    log.Clear();
    AnalyticsSdk::Start(Key, "Quillo");
    EXPECT_FALSE(log.Contains("[Analytics]"));
}

TEST_F(AnalyticsSdkTest, DeviceInfoNeedsAStartedService) {
    std::string info = "unchanged";
    EXPECT_FALSE(AnalyticsSdk::GetTestDeviceInfo(info).ok);
    // A failed query leaves the caller's string as it was.
    EXPECT_EQ(info, "unchanged");
}

TEST_F(AnalyticsSdkTest, AddressQueryCanMakeTheStartFail) {
    EXPECT_TRUE(platform::ConfigureDemoAnalytics("?account=minor&analytics=fail"));
    EXPECT_FALSE(AnalyticsSdk::Start(Key, "Quillo").ok);
    // An unknown value is refused with false and named in the log. The leading "?" is optional, as
    // the two calls show.
    EXPECT_FALSE(platform::ConfigureDemoAnalytics("analytics=sometimes"));
    EXPECT_TRUE(log.Contains("sometimes"));
}

}  // namespace
