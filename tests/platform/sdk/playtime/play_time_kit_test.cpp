/*
 * Drives the play-time check from start to result code. StartupWithStoreAccount begins a check,
 * the next frame shows the age dialog, a tapped button answers it, and the code reaches the result
 * handler some frames later, which is why tests step the world between these points. The fixture
 * signs in a demo player and collects the codes; the demo settings supply the clock and can force
 * a result. Kit and account state is static, so the constructor sets it up anew for each test.
 */
#include "platform/sdk/playtime/play_time_kit.hpp"

#include <string>
#include <vector>

#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/account/demo_dialog.hpp"
#include "platform/sdk/playtime/play_time_code.hpp"
#include "tests/platform/sdk/account/demo_screen_taps.hpp"
#include "tests/support/world_fixture.hpp"

using platform::DemoAccountSettings;
using platform::PlayTimeCode;
using platform::PlayTimeConfig;
using platform::PlayTimeKit;

namespace {

constexpr const char* GameId = "abcdefghij01234567";

class PlayTimeKitTest : public WorldFixture {
  protected:
    // The order matters: the demo account is reset first, login is initialised before the player
    // signs in, and the union id from that sign-in is what the checks are started with.
    PlayTimeKitTest() {
        platform::ResetDemoAccount();
        platform::AccountSdk::InitLogin(GameId);
        Init({GameId, false, true});
        unionId = platform::AccountSdk::SignInDemoPlayer().unionId;
    }
    // Tests that reconfigure the kit call this rather than PlayTimeKit::Init, so that the new
    // configuration also reports into codes.
    void Init(const PlayTimeConfig& config) {
        PlayTimeKit::Init(config);
        PlayTimeKit::SetResultHandler(
            [this](int code, const std::string&) { codes.push_back(code); });
    }
    // Returns all codes collected so far, not just the new one; a test that calls it twice clears
    // codes in between to see a single result.
    std::vector<int> StartAndAnswer(const char* button) {
        PlayTimeKit::StartupWithStoreAccount(unionId);
        // The dialog is not there until a frame has run, so tapping without this step would find
        // no button.
        Step();
        EXPECT_TRUE(demo_taps::Tap(*world, button)) << button;
        RunFor(0.5);
        return codes;
    }
    std::string unionId;
    std::vector<int> codes;
};

struct AgeCase {
    const char* button;
    const char* clock;
    int code;
    // The value AgeRange reports afterwards: the lower end of a range, or -1 when no age was
    // given.
    int ageRange;
    bool notice;
};

class PlayTimeKitRules : public PlayTimeKitTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(PlayTimeKitRules, ReportsTheCodeOfTheRules) {
    const AgeCase& c = GetParam();
    // Minutes since midnight, so "21:00" becomes 1260. The optional is dereferenced unchecked, so
    // a case needs a well-formed clock text.
    DemoAccountSettings().clockMinutes = *platform::ParseClockMinutes(c.clock);
    EXPECT_EQ(StartAndAnswer(c.button), std::vector<int>{c.code});
    EXPECT_EQ(world->Find("DemoVerifyDialog"), nullptr);
    EXPECT_EQ(world->Find("DemoPlayTimeNotice") != nullptr, c.notice);
    EXPECT_EQ(PlayTimeKit::AgeRange(), c.ageRange);
    EXPECT_FALSE(PlayTimeKit::IsChecking());
    if (c.notice) {
        // The notice tells the time now in both its languages.
        const auto* notice =
            world->Find("DemoPlayTimeNotice")->GetComponent<platform::DemoDialog>();
        const std::string text = notice->ShownText().value_or("");
        EXPECT_NE(text.find(std::string("现在是 ") + c.clock), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("; it is ") + c.clock + " now."), std::string::npos)
            << text;
        EXPECT_TRUE(demo_taps::Tap(*world, "DemoPlayTimeNoticeOk"));
        EXPECT_EQ(world->Find("DemoPlayTimeNotice"), nullptr);
    }
}

// A minor may play from 20:00 up to but not including 21:00: 20:00 and 20:59 pass, 19:59 and 21:00
// do not. The adult passes at 03:00, outside those hours. The child is tested at 20:30, inside
// them, so the refusal comes from age and not from the clock.
INSTANTIATE_TEST_SUITE_P(
    Ages, PlayTimeKitRules,
    ::testing::Values(AgeCase{"DemoAgeAdult", "03:00", PlayTimeCode::LoginSuccess, 18, false},
                      AgeCase{"DemoAgeMinor", "20:00", PlayTimeCode::LoginSuccess, 8, false},
                      AgeCase{"DemoAgeMinor", "20:59", PlayTimeCode::LoginSuccess, 8, false},
                      AgeCase{"DemoAgeMinor", "21:00", PlayTimeCode::PeriodRestrict, 8, true},
                      AgeCase{"DemoAgeMinor", "19:59", PlayTimeCode::PeriodRestrict, 8, true},
                      AgeCase{"DemoAgeChild", "20:30", PlayTimeCode::AgeLimit, 0, false},
                      AgeCase{"DemoVerifyStop", "20:30", PlayTimeCode::RealNameStop, -1, false}));

TEST_F(PlayTimeKitTest, ResultComesInALaterFrameToTheHandlerSetThen) {
    // Forces the outcome, so the result arrives without a dialog being answered.
    DemoAccountSettings().kitResult = PlayTimeCode::DurationLimit;
    PlayTimeKit::StartupWithStoreAccount(unionId);
    EXPECT_TRUE(PlayTimeKit::IsChecking());
    std::vector<int> later;
    PlayTimeKit::SetResultHandler([&](int code, const std::string&) { later.push_back(code); });
    EXPECT_TRUE(later.empty());
    RunFor(0.5);
    // The handler is looked up when the result is delivered, not when the check starts, so the
    // fixture's handler gets nothing.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(later, std::vector<int>{PlayTimeCode::DurationLimit});
}

TEST_F(PlayTimeKitTest, RemembersTheVerifiedAgeAndAsksOnce) {
    // 20:30 lies within the hours allowed to minors, so both checks succeed and the second differs
    // only in not asking.
    DemoAccountSettings().clockMinutes = 20 * 60 + 30;
    StartAndAnswer("DemoAgeMinor");
    PlayTimeKit::StartupWithStoreAccount(unionId);
    Step();
    EXPECT_EQ(world->Find("DemoVerifyDialog"), nullptr);
    RunFor(0.5);
    EXPECT_EQ(codes, (std::vector<int>{PlayTimeCode::LoginSuccess, PlayTimeCode::LoginSuccess}));
    for (const auto& [key, value] : platform::Preferences().Snapshot())
        EXPECT_TRUE(std::string_view(key).starts_with("sdk.")) << key;
}

TEST_F(PlayTimeKitTest, ASecondStartWhileCheckingIsIgnored) {
    PlayTimeKit::StartupWithStoreAccount(unionId);
    PlayTimeKit::StartupWithStoreAccount(unionId);
    // The ignored call is counted too, although only one code is delivered at the end.
    EXPECT_EQ(PlayTimeKit::StartCount(), 2);
    EXPECT_TRUE(log.Contains("[PlayTime] a check is already running"));
    Step();
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoAgeAdult"));
    RunFor(0.5);
    EXPECT_EQ(codes, std::vector<int>{PlayTimeCode::LoginSuccess});
}

TEST_F(PlayTimeKitTest, InitEndsACheckInProgress) {
    PlayTimeKit::StartupWithStoreAccount(unionId);
    Step();
    ASSERT_NE(world->Find("DemoVerifyDialog"), nullptr);
    Init({GameId, false, true});
    Step();
    EXPECT_EQ(world->Find("DemoVerifyDialog"), nullptr);
    EXPECT_FALSE(PlayTimeKit::IsChecking());
    EXPECT_EQ(PlayTimeKit::StartCount(), 0);
    // Much longer than the half second in which results arrive elsewhere, so a leftover result
    // from the ended check would show up in codes.
    RunFor(2);
    EXPECT_TRUE(codes.empty());
}

TEST_F(PlayTimeKitTest, ConfigurationDecidesTheScreenAndTheClient) {
    // The switch-account button only when asked for; age ranges only when asked for.
    Init({GameId, true, false});
    EXPECT_EQ(StartAndAnswer("DemoSwitchAccount"), std::vector<int>{PlayTimeCode::SwitchAccount});
    // Otherwise the next call would return SwitchAccount followed by LoginSuccess.
    codes.clear();
    EXPECT_EQ(StartAndAnswer("DemoAgeAdult"), std::vector<int>{PlayTimeCode::LoginSuccess});
    EXPECT_EQ(PlayTimeKit::AgeRange(), -1);
    // Another game's id, or no player, is an invalid client.
    for (const char* id : {"zzzzzzzzzz01234567", ""}) {
        codes.clear();
        Init({id, false, true});
        PlayTimeKit::StartupWithStoreAccount(unionId);
        RunFor(0.5);
        EXPECT_EQ(codes, std::vector<int>{PlayTimeCode::InvalidClientOrNetwork}) << id;
    }
    codes.clear();
    Init({GameId, false, true});
    // The game id is right this time, so the empty player id alone causes the refusal.
    PlayTimeKit::StartupWithStoreAccount("");
    RunFor(0.5);
    EXPECT_EQ(codes, std::vector<int>{PlayTimeCode::InvalidClientOrNetwork});
}

TEST_F(PlayTimeKitTest, ClockRunsOnWithTheEnginesRealTime) {
    DemoAccountSettings().clockMinutes = 23 * 60 + 59;
    // Stops scaled game time; the clock has to advance all the same.
    world->SetTimeScale(0);
    EXPECT_EQ(PlayTimeKit::ClockMinutes(*world), 23 * 60 + 59);
    RunFor(60, 0.5);
    // 23:59 is minute 1439; sixty seconds later it would be 1440, which wraps to 0 at midnight.
    EXPECT_EQ(PlayTimeKit::ClockMinutes(*world), 0);
}

}  // namespace
