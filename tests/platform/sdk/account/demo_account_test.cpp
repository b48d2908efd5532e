/*
 * Checks the query text that scripts the demo account services: how a clock time is parsed, which
 * settings the parts change, and how a stored session is created or removed. Parts that belong to
 * other features are passed over silently, while an unknown value for one of its own keys is
 * logged and makes ConfigureDemoAccount return false. The settings outlive a single test, so the
 * fixture resets them before and after each one.
 */
#include "platform/sdk/account/demo_account.hpp"

#include <optional>
#include <string>

#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "tests/support/world_fixture.hpp"

using platform::DemoAccountConfig;
using platform::DemoAccountSettings;

namespace {

class DemoAccountTest : public WorldFixture {
  protected:
    DemoAccountTest() { platform::ResetDemoAccount(); }
    ~DemoAccountTest() override { platform::ResetDemoAccount(); }
};

TEST(DemoAccountClock, ParsesHoursAndMinutes) {
    struct Case {
        const char* text;
        std::optional<int> minutes;
    };
    // The hour may have one digit but the minutes need two: "7:05" gives 7 * 60 + 5 = 425, while
    // "07:5" is refused.
    for (const Case& c :
         {Case{"00:00", 0}, Case{"21:30", 21 * 60 + 30}, Case{"7:05", 7 * 60 + 5},
          Case{"23:59", 23 * 60 + 59}, Case{"24:00", std::nullopt}, Case{"12:60", std::nullopt},
          Case{"07:5", std::nullopt}, Case{"0730", std::nullopt}, Case{"-1:30", std::nullopt},
          Case{"", std::nullopt}, Case{"12:30:00", std::nullopt}})
        EXPECT_EQ(platform::ParseClockMinutes(c.text), c.minutes) << c.text;
}

TEST_F(DemoAccountTest, AddressQueryScriptsTheServices) {
    // The %3A is decoded to a colon before the clock is read, giving 21 * 60 + 30 = 1290. The
    // three words after account set separate fields, and ads and scene cause no warning.
    EXPECT_TRUE(platform::ConfigureDemoAccount(
        "?ads=nofill&account=minor,cancel,profilefail&clock=21%3A30&kit=1050&scene=0_Splash"));
    const DemoAccountConfig& config = DemoAccountSettings();
    EXPECT_EQ(config.verification, DemoAccountConfig::Verification::Minor);
    EXPECT_EQ(config.signIn, DemoAccountConfig::SignIn::Cancel);
    EXPECT_TRUE(config.profileFails);
    EXPECT_FALSE(config.tokenQueryFails);
    EXPECT_EQ(config.clockMinutes, 21 * 60 + 30);
    EXPECT_EQ(config.kitResult, 1050);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DemoAccountTest, WhatIsNotUnderstoodIsReportedAndChangesNothing) {
    EXPECT_FALSE(platform::ConfigureDemoAccount("account=adult,teenager&clock=25:00&kit=abc"));
    EXPECT_EQ(DemoAccountSettings().verification, DemoAccountConfig::Verification::Adult);
    // Compared with a freshly built config, so the test holds whatever the default time is.
    EXPECT_EQ(DemoAccountSettings().clockMinutes, DemoAccountConfig{}.clockMinutes);
    EXPECT_FALSE(DemoAccountSettings().kitResult);
    // One warning for each bad part: teenager, 25:00 and abc. The valid word adult beside teenager
    // adds none.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log.Contains("teenager"));
}

TEST_F(DemoAccountTest, ReturningAndFreshActOnTheStoredSession) {
    platform::Preferences().SetInt("Coins", 80);
    EXPECT_TRUE(platform::ConfigureDemoAccount("account=returning"));
    const std::optional<platform::AccountProfile> first = platform::AccountSdk::StoredProfile();
    ASSERT_TRUE(first);
    // Already signed in: the same player stays.
    EXPECT_TRUE(platform::ConfigureDemoAccount("account=returning"));
    EXPECT_EQ(platform::AccountSdk::StoredProfile()->unionId, first->unionId);
    // A second key kept for the same player, stored apart from the session, which shows that fresh
    // clears more than the session itself.
    platform::Preferences().SetInt("sdk.playtime.age." + first->unionId, 18);
    EXPECT_TRUE(platform::ConfigureDemoAccount("account=fresh"));
    EXPECT_FALSE(platform::AccountSdk::StoredProfile());
    // Only the services' keys went; the game's progress stays.
    EXPECT_EQ(platform::Preferences().Snapshot().size(), 1u);
    EXPECT_EQ(platform::Preferences().GetInt("Coins"), 80);
}

}  // namespace
