/*
 * Runs the startup flow of SceneLoader in a splash scene built by the fixture: stored session or
 * login, then the play-time check, then the start button. Demo settings choose how the sign-in,
 * the check and the splash ad turn out, and the tests read the result from the active buttons, the
 * note under them, the stored session and the log. The settings have to be in place before the
 * step that uses them, and mostly before StartSplash. Further tests cover the timing of the splash
 * ad, the move to the play scene, and answers that arrive after the splash scene has gone.
 */
#include "startup/scene_loader.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/playtime/play_time_kit.hpp"
#include "platform/ui/canvas_group.hpp"
#include "tests/startup/splash_scene_fixture.hpp"

using platform::DemoAccountConfig;
using platform::DemoAccountSettings;
using platform::PlayTimeKit;

namespace {

using SceneLoaderTest = SplashSceneFixture;

// Counts entries equal to the text as a whole; a longer line that merely contains "Login" does not
// count.
int CountLines(const platform::LogCapture& log, const std::string& text) {
    const auto texts = log.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(SceneLoaderTest, ReturningPlayerGoesIntoTheCheckWithoutPressingLogin) {
    StoreReturningPlayer();
    DemoAccountSettings().verification = DemoAccountConfig::Verification::Adult;
    StartSplash();
    // Read right after loading, before time moves on: the login button is there first and gives
    // way to the start button once the check has passed.
    EXPECT_TRUE(LoginShows());
    EXPECT_FALSE(StartShows());
    RunFor(3);
    EXPECT_TRUE(StartShows());
    EXPECT_FALSE(LoginShows());
    EXPECT_TRUE(loader->quilloSDK()->hasCheckedAntiAddiction);
    EXPECT_EQ(PlayTimeKit::StartCount(), 1);
    // Pressing the button logs "Login", so a count of 0 shows that the stored session alone led to
    // the check.
    EXPECT_EQ(CountLines(log, "Login"), 0);
}

TEST_F(SceneLoaderTest, NewPlayerLogsInPassesTheCheckOnceAndSeesTheStartButton) {
    StartSplash();
    RunFor(1);
    EXPECT_TRUE(LoginShows());
    // With no stored session the check must not begin by itself, even after a second.
    EXPECT_EQ(world->Find("DemoVerifyDialog"), nullptr);
    ClickLogin();
    EXPECT_EQ(CountLines(log, "Login"), 1);
    Step();
    ASSERT_TRUE(Tap("DemoSignInButton"));
    RunFor(1);
    ASSERT_TRUE(Tap("DemoAgeAdult"));
    RunFor(1);
    EXPECT_TRUE(StartShows());
    EXPECT_FALSE(LoginShows());
    // Started by the login's callback alone, not a second time by the bridge.
    EXPECT_EQ(PlayTimeKit::StartCount(), 1);
    EXPECT_FALSE(log.Contains("already running"));
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());

    // The token is a secret: none of it reaches the log.
    const auto session = nlohmann::json::parse(
        platform::Preferences().GetString(platform::AccountSdk::SessionKey), nullptr, false);
    // The parse is told not to throw. Unreadable text gives a discarded value, which is not an
    // object, so the test stops here.
    ASSERT_TRUE(session.is_object());
    for (const char* secret : {"kid", "macKey"}) {
        const std::string value = session.value(secret, "");
        // A missing field comes back as the empty default, which would make the log search below
        // meaningless, so each secret has to be present first.
        ASSERT_FALSE(value.empty());
        EXPECT_FALSE(log.Contains(value)) << secret;
    }
}

TEST_F(SceneLoaderTest, CancelledLoginLogsTheAccountErrorAndKeepsTheLoginButton) {
    StartSplash();
    RunFor(1);
    ClickLogin();
    Step();
    ASSERT_TRUE(Tap("DemoSignInCancel"));
    RunFor(1);
    const auto texts = log.Texts();
    const auto error =
        std::find(texts.begin(), texts.end(),
                  "encounter exception: 80002 message: the player cancelled the login");
    ASSERT_NE(error, texts.end());
    // Guards the read of error + 1 below; the second line has to follow the first directly.
    ASSERT_NE(error + 1, texts.end());
    EXPECT_EQ(*(error + 1), "取消登录");
    EXPECT_TRUE(LoginShows());
    EXPECT_FALSE(StartShows());
    EXPECT_EQ(PlayTimeKit::StartCount(), 0);
    // The player is told, under the button, that the sign-in was cancelled.
    EXPECT_EQ(NoteShown(), "LoginNoteCancelled");
    // The button works again; the line goes as it is pressed.
    DemoAccountSettings().signIn = DemoAccountConfig::SignIn::Accept;
    // The first attempt was answered by tapping the dialog. From here the settings give the
    // answers, so the second attempt needs no taps.
    DemoAccountSettings().verification = DemoAccountConfig::Verification::Adult;
    ClickLogin();
    EXPECT_EQ(NoteShown(), "");
    RunFor(3);
    EXPECT_TRUE(StartShows());
    EXPECT_EQ(NoteShown(), "");
}

struct KitCase {
    const char* what;
    DemoAccountConfig::Verification verification;
    // nullopt leaves the outcome to the verification answer and the clock; a number sets it
    // outright, as in the rows for 1000, 1001, 1050 and 1200.
    std::optional<int> kitResult;
    // Has to be a time that ParseClockMinutes accepts, because the test dereferences its result.
    const char* clock;
    bool startShows;
    bool otherLogged;  // "其他可选回调"
    // Whether the stored session is expected to be gone afterwards.
    bool loggedOut;
    const char* note;  // the line under the buttons; nullptr: none
};

class SceneLoaderKitResults : public SplashSceneFixture,
                              public ::testing::WithParamInterface<KitCase> {};

TEST_P(SceneLoaderKitResults, ReactsToTheCode) {
    const KitCase& c = GetParam();
    StoreReturningPlayer();
    DemoAccountSettings().verification = c.verification;
    DemoAccountSettings().kitResult = c.kitResult;
    DemoAccountSettings().clockMinutes = *platform::ParseClockMinutes(c.clock);
    StartSplash();
    RunFor(3);
    // One start in every row, so a refusal must not make the loader try the check again by itself.
    EXPECT_EQ(PlayTimeKit::StartCount(), 1);
    EXPECT_FALSE(PlayTimeKit::IsChecking());
    EXPECT_EQ(StartShows(), c.startShows);
    // Exactly one of the two buttons shows in every row: login stays for as long as start is
    // withheld.
    EXPECT_EQ(LoginShows(), !c.startShows);
    EXPECT_EQ(log.Contains("其他可选回调"), c.otherLogged);
    EXPECT_EQ(HasSession(), !c.loggedOut);
    // The flag has to agree with the start button, so a refusing code may not leave it set.
    EXPECT_EQ(loader->quilloSDK()->hasCheckedAntiAddiction, c.startShows);
    EXPECT_EQ(NoteShown(), c.note ? c.note : "");
}

using V = DemoAccountConfig::Verification;
// The minor rows bracket the play period: 20:30 passes, while 19:59 and 21:30 are both refused
// with 1030. The child row uses the accepted 20:30, so its refusal comes from the age and not from
// the hour. Only the stopped row loses its session. The first field also becomes the test's name,
// so it has to be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, SceneLoaderKitResults,
    ::testing::Values(
        KitCase{"adult_500", V::Adult, std::nullopt, "21:30", true, false, false, nullptr},
        KitCase{"minor_in_period_500", V::Minor, std::nullopt, "20:30", true, false, false,
                nullptr},
        KitCase{"minor_late_1030", V::Minor, std::nullopt, "21:30", false, true, false,
                "LoginNotePlayPeriod"},
        KitCase{"minor_early_1030", V::Minor, std::nullopt, "19:59", false, true, false,
                "LoginNotePlayPeriod"},
        KitCase{"child_1100", V::Child, std::nullopt, "20:30", false, false, false,
                "LoginNoteAgeLimit"},
        KitCase{"stopped_9002", V::Stop, std::nullopt, "20:30", false, false, true,
                "LoginNoteVerifyStopped"},
        KitCase{"exited_1000", V::Ask, 1000, "20:30", false, false, false, nullptr},
        KitCase{"switch_1001", V::Ask, 1001, "20:30", false, false, false, nullptr},
        KitCase{"duration_1050", V::Ask, 1050, "20:30", false, true, false,
                "LoginNotePlayDuration"},
        KitCase{"network_1200", V::Ask, 1200, "20:30", false, false, false, "LoginNoteNetwork"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SceneLoaderTest, FailedTokenQueryOrProfileFetchLeadToTheLoginButton) {
    struct Case {
        bool tokenFails;
        bool profileFails;
        const char* line;
        bool loggedOut;
    };
    // Both failures come before the kit starts, but they differ in what is kept: a failed token
    // query leaves the session in place, while a failed profile fetch logs the player out.
    for (const Case& c : {Case{true, false, "本地无有效 token", false},
                          Case{false, true,
                               "获取 Profile 信息出现异常：account error 80003: network error "
                               "while fetching the profile",
                               true}}) {
        SCOPED_TRACE(c.line);
        StoreReturningPlayer();
        DemoAccountSettings().tokenQueryFails = c.tokenFails;
        DemoAccountSettings().profileFails = c.profileFails;
        StartSplash();
        RunFor(2);
        const auto texts = log.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end());
        EXPECT_TRUE(LoginShows());
        EXPECT_EQ(PlayTimeKit::StartCount(), 0);
        EXPECT_EQ(HasSession(), !c.loggedOut);
        // The next case must not inherit this one's session, failure switches or log lines.
        platform::AccountSdk::Logout();
        platform::ResetDemoAccount();
        log.Clear();
    }
}

TEST_F(SceneLoaderTest, SplashAdIsAskedForAfterTwoAndAHalfSecondsEvenWhilePaused) {
    // With no ad to fill the screen, the login view has only the loading time to wait for.
    platform::DemoAdScript::Current().SetLoadResult(platform::AdFormat::Splash,
                                                    platform::DemoLoadResult::NoFill);
    world->SetTimeScale(0);
    StartSplash();
    // 2.4 s and then 0.1 s bracket the moment of the request: nothing at 2.4 s, the log line at
    // 2.5 s. With the time scale at 0 this delay can only be counted in real time, and the last
    // check confirms that world time never moved.
    RunFor(2.4);
    EXPECT_FALSE(loginView->activeSelf());
    EXPECT_FALSE(log.Contains("开屏广告"));
    RunFor(0.1);
    EXPECT_TRUE(log.Contains("开屏广告"));
    // Takes the delay from the script itself, so the wait still fits if the demo network's loading
    // time changes; 0.1 s is margin.
    RunFor(platform::DemoAdScript::Current().loadSeconds + 0.1);
    EXPECT_TRUE(loginView->activeSelf());
    EXPECT_EQ(world->time().time, 0);
}

// The login view, with its buttons, never stands on screen while a splash may still come up
// under a finger reaching for them: it shows once the splash is over, however it ends.
TEST_F(SceneLoaderTest, LoginViewShowsOnlyOnceTheSplashAdIsOver) {
    using platform::DemoAdScript;
    using platform::DemoLoadResult;
    // In the last row the ad would fill after 5 s, yet adShows is false: the wait has to be given
    // up earlier, and the late ad must not appear during the ten seconds watched.
    const struct {
        const char* name;
        DemoLoadResult load;
        bool renderFails;
        float loadSeconds;
        bool skipped;
        bool adShows;
    } cases[] = {
        {"closes by itself", DemoLoadResult::Fill, false, 0.3f, false, true},
        {"skipped by a finger", DemoLoadResult::Fill, false, 0.3f, true, true},
        {"no fill", DemoLoadResult::NoFill, false, 0.3f, false, false},
        {"load error", DemoLoadResult::Error, false, 0.3f, false, false},
        {"render fails", DemoLoadResult::Fill, true, 0.3f, false, false},
        {"load times out", DemoLoadResult::Fill, false, 5.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoAdScript& script = DemoAdScript::Current();
        // The script is shared, so it goes back to its defaults before each case makes its own
        // changes.
        script = DemoAdScript{};
        script.SetLoadResult(platform::AdFormat::Splash, c.load);
        script.splashRenderFails = c.renderFails;
        script.loadSeconds = c.loadSeconds;
        StartSplash();
        RunFor(2.5);
        // Proves that an ad was asked for, so a case without one cannot pass merely because
        // nothing was tried.
        ASSERT_TRUE(log.Contains("开屏广告"));
        bool adSeen = false;
        int framesBoth = 0;
        // 600 single steps, each one inspected, because an overlap of ad and login view could last
        // one frame and go unseen after a longer RunFor.
        for (int frame = 0; frame < 60 * 10; ++frame) {
            Step();
            const bool ad = world->Find("DemoSplashAd") != nullptr;
            adSeen = adSeen || ad;
            if (ad && loginView->activeSelf()) ++framesBoth;
            // The skip button has to be tappable on each frame that finds the ad, so the two must
            // come and go together.
            if (ad && c.skipped) {
                ASSERT_TRUE(Tap("DemoAdSkipButton"));
            }
        }
        EXPECT_EQ(framesBoth, 0);
        EXPECT_EQ(adSeen, c.adShows);
        EXPECT_TRUE(loginView->activeSelf());
        EXPECT_FALSE(loader->IsHoldingForSplash());
        // Faded in, and the login button takes a finger.
        const auto* group = loginView->GetComponent<platform::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        // Otherwise this case's ad line would satisfy the check for the request in the next one.
        log.Clear();
        // Replaces the splash scene, so the next case starts with a new loader and a new login
        // view.
        world->LoadScene("1_Play");
        Step();
    }
    DemoAdScript::Current() = DemoAdScript{};
}

TEST_F(SceneLoaderTest, StartButtonLoadsThePlaySceneInTheBackground) {
    StoreReturningPlayer();
    DemoAccountSettings().verification = DemoAccountConfig::Verification::Adult;
    StartSplash();
    RunFor(3);
    ASSERT_TRUE(StartShows());
    ClickStart();
    // The splash scene stays on while the play scene is read.
    int framesWithSplash = 0;
    // The bound of 10 ends the loop if the scene never changes; the test then fails on the scene
    // name instead of hanging.
    while (world->ActiveSceneName() == "0_Splash" && framesWithSplash < 10) {
        EXPECT_TRUE(loader) << "the splash scene went before the play scene was loaded";
        Step();
        ++framesWithSplash;
    }
    // A load completed inside the click would leave the count at 0.
    EXPECT_GE(framesWithSplash, 1);
    EXPECT_EQ(world->ActiveSceneName(), "1_Play");
    EXPECT_NE(world->Find("PlayRoot"), nullptr);
    // The Ref turns false once its loader is destroyed, which shows that the splash scene has been
    // taken down.
    EXPECT_FALSE(loader);
}

TEST_F(SceneLoaderTest, ResultsArrivingAfterTheSplashSceneIsGoneChangeNothing) {
    StoreReturningPlayer();
    DemoAccountSettings().verification = DemoAccountConfig::Verification::Stop;
    StartSplash();
    RunFor(1);
    // The dialog has to be open before the scene changes, or no answer would be pending and the
    // test would show nothing.
    ASSERT_NE(world->Find("DemoVerifyDialog"), nullptr);
    world->LoadScene("1_Play");
    Step();
    ASSERT_FALSE(loader);
    RunFor(3);
    // The kit's screen outlived the scene and was answered; the stop would have logged the
    // player out through the scene loader, which is gone.
    EXPECT_EQ(world->Find("DemoVerifyDialog"), nullptr);
    EXPECT_FALSE(PlayTimeKit::IsChecking());
    EXPECT_TRUE(HasSession());
    EXPECT_EQ(world->ActiveSceneName(), "1_Play");
}

}  // namespace
