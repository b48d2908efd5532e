/*
 * Checks how a comma-separated settings string becomes the demo ads' script. ConfigureDemoAds
 * parses the string and replaces the script that DemoAdScript::Current returns, and the tests read
 * that script back. Good settings return true and log nothing; a bad one returns false and logs
 * one error, while the rest of the string still applies. Because Current is shared state, the
 * fixture puts it back after a test.
 */
#include "platform/sdk/ads/demo/demo_ad_script.hpp"

#include <functional>
#include <string>
#include <vector>

#include "tests/support/world_fixture.hpp"

using platform::AdFormat;
using platform::DemoAdScript;
using platform::DemoLoadResult;
using platform::DemoPlayAgain;

namespace {

class DemoAdScriptTest : public WorldFixture {
  protected:
    // saved_ is a copy made before the test body runs; assigning it back keeps one test's settings
    // out of the next.
    ~DemoAdScriptTest() override { DemoAdScript::Current() = saved_; }
    DemoAdScript saved_ = DemoAdScript::Current();
};

// The loads of the four formats, in the order splash, banner, full screen, reward.
std::vector<DemoLoadResult> Loads(const DemoAdScript& s) {
    return {s.splashLoad, s.bannerLoad, s.fullScreenLoad, s.rewardLoad};
}

TEST_F(DemoAdScriptTest, SettingsChangeTheDefaults) {
    const DemoLoadResult F = DemoLoadResult::Fill, N = DemoLoadResult::NoFill,
                         E = DemoLoadResult::Error;
    // Each row pairs a settings string with a check on the resulting script. A word alone applies
    // to the formats that have that setting, a name after the colon to that format only:
    // loaderror:splash,nofill:banner gives E, N, F, F.
    const struct {
        const char* settings;
        std::function<bool(const DemoAdScript&)> holds;
    } cases[] = {
        {"nofill",
         [=](const DemoAdScript& s) {
             return Loads(s) == std::vector{N, N, N, N};
         }},
        {"nofill:reward",
         [=](const DemoAdScript& s) {
             return Loads(s) == std::vector{F, F, F, N};
         }},
        {"loaderror:splash,nofill:banner",
         [=](const DemoAdScript& s) {
             return Loads(s) == std::vector{E, N, F, F};
         }},
        {"renderfail",
         [](const DemoAdScript& s) { return s.splashRenderFails && s.bannerRenderFails; }},
        {"renderfail:banner",
         [](const DemoAdScript& s) { return !s.splashRenderFails && s.bannerRenderFails; }},
        {"videoerror:fullscreen",
         [](const DemoAdScript& s) { return s.fullScreenVideoError && !s.rewardVideoError; }},
        {"reward:double", [](const DemoAdScript& s) { return s.rewardReports == 2; }},
        {"reward:none", [](const DemoAdScript& s) { return s.rewardReports == 0; }},
        {" reward:close , reward:unverified ",
         [](const DemoAdScript& s) { return s.closeBeforeReward && !s.rewardVerified; }},
        {"again:accept",
         [](const DemoAdScript& s) { return s.playAgain == DemoPlayAgain::Accept; }},
        {"again:decline",
         [](const DemoAdScript& s) { return s.playAgain == DemoPlayAgain::Decline; }},
        {"mediation:none",
         [](const DemoAdScript& s) {
             return s.mediationReport == platform::DemoMediationReport::None;
         }},
        {"startfail", [](const DemoAdScript& s) { return s.startFails; }},
        {"fast",
         [](const DemoAdScript& s) {
             // Compared with a default script and not with fixed numbers, so the defaults can
             // change without breaking this row.
             const DemoAdScript d;
             return s.loadSeconds < d.loadSeconds && s.splashSeconds < d.splashSeconds &&
                    s.videoSeconds < d.videoSeconds;
         }},
        {"splash:3.5,video:2,load:0",
         [](const DemoAdScript& s) {
             // Exact comparison works because 3.5, 2 and 0 have exact float values.
             return s.splashSeconds == 3.5f && s.videoSeconds == 2.0f && s.loadSeconds == 0.0f;
         }},
    };
    // The rows run one after the other on the same script, which also proves the reset: after
    // nofill, nofill:reward must find the other three formats back at Fill.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        DemoAdScript::Current().rewardReports = 7;  // replaced, not merged
        EXPECT_TRUE(platform::ConfigureDemoAds(c.settings));
        EXPECT_TRUE(c.holds(DemoAdScript::Current()));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(DemoAdScriptTest, EmptySettingsRestoreTheDefaults) {
    platform::ConfigureDemoAds("nofill,reward:double");
    EXPECT_TRUE(platform::ConfigureDemoAds(""));
    const DemoAdScript& s = DemoAdScript::Current();
    const DemoAdScript defaults;
    EXPECT_EQ(Loads(s), Loads(defaults));
    EXPECT_EQ(s.rewardReports, defaults.rewardReports);
    EXPECT_GE(defaults.splashSeconds, 3.0f);
    EXPECT_LE(defaults.splashSeconds, 5.0f);
}

TEST_F(DemoAdScriptTest, BadSettingsAreNamedAndSkippedWhileTheOthersApply) {
    // In order: an unknown word, an unknown format, a missing value, an unknown value, text for a
    // number, a negative number, one too large, an empty value, and a value where none is taken.
    for (const char* bad : {"nofil", "nofill:popup", "reward", "reward:triple", "video:fast",
                            "splash:-1", "load:1e9", "again:", "startfail:now"}) {
        SCOPED_TRACE(bad);
        // Cleared for each entry, so that the single error counted below belongs to this bad
        // setting.
        log.Clear();
        EXPECT_FALSE(platform::ConfigureDemoAds(std::string("reward:double,") + bad));
        EXPECT_EQ(DemoAdScript::Current().rewardReports, 2);
        const auto errors = log.Texts(platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("'") + bad + "'"), std::string::npos) << errors[0];
    }
}

TEST_F(DemoAdScriptTest, LoadResultIsPerFormat) {
    DemoAdScript s;
    s.SetLoadResult(AdFormat::Banner, DemoLoadResult::Error);
    for (AdFormat f : {AdFormat::Splash, AdFormat::Banner, AdFormat::FullScreen, AdFormat::Reward})
        EXPECT_EQ(s.LoadResult(f),
                  f == AdFormat::Banner ? DemoLoadResult::Error : DemoLoadResult::Fill);
}

}  // namespace
