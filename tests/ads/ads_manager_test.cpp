/*
 * Drives the ad facade against the demo network and checks what callers, the log and the bridge's
 * held ads show. Tests on AdsFixture begin with Init done and its callback frame passed, while
 * those on DemoAdsFixture begin before Init. A typical test adjusts script() first, makes a
 * request, then uses RunFor to pass the load time, or load plus video time, with a small margin
 * before it looks at the result.
 */
#include "ads/ads_manager.hpp"

#include <functional>
#include <string>
#include <vector>

#include "ads/mediation_local_config.hpp"
#include "ads/vexa_ads.hpp"
#include "core/build_settings.hpp"
#include "tests/ads/ads_fixture.hpp"

using platform::DemoAdScript;
using platform::DemoLoadResult;

namespace {

// The length is compared first, so a text of the wrong size fails before its characters are read.
// For example, "12a4567" with length 7 passes that check and fails at 'a'.
bool AllDigits(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// --- What the rewarded completion receives, by the ad's outcome ---

struct RewardCase {
    // Becomes the test's name suffix, so it must be unique in the suite and made of letters and
    // digits.
    const char* name;
    // Changes the script before the request is made; an empty body keeps the normal course, a
    // single verified reward.
    std::function<void(DemoAdScript&)> setup;
    // One entry for each expected completion call, in order; an empty list means the completion is
    // never called.
    std::vector<bool> expected;
};

class RewardOutcomeTest : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

// One body serves both shown and failed ads: the close step is skipped when no ad is on screen,
// and the release checks must hold either way.
TEST_P(RewardOutcomeTest, CompletionGetsTheOutcomeInALaterFrameAndTheAdIsReleasedOnClose) {
    GetParam().setup(script());
    Calls calls;
    // Taken before the request, so a completion run in the same frame would fail the strict
    // comparison below.
    const long requestFrame = world->time().frameCount;
    ads->PlayRewardVideoAd(Recorder(calls));
    EXPECT_TRUE(calls.results.empty());  // never from inside the request

    // Covers the whole load and video with half a second to spare, so a missing result means it
    // was never sent, not that it is late.
    RunFor(script().loadSeconds + script().videoSeconds + 0.5);
    EXPECT_EQ(calls.results, GetParam().expected);
    for (long frame : calls.frames) {
        EXPECT_GT(frame, requestFrame);
    }

    // Whatever is left on screen closes through its close button and releases the ad.
    if (Exists("DemoRewardVideoAd")) {
        ASSERT_TRUE(Tap("DemoAdCloseButton"));
    }
    Step(3);
    EXPECT_FALSE(Exists("DemoRewardVideoAd"));
    EXPECT_EQ(bridge()->rewardAd, nullptr);
    // Compared again after the close, since closing must not add a completion call of its own.
    EXPECT_EQ(calls.results, GetParam().expected);
}

// The verify flag does not change the result: an unverified reward still gives true. Repeated
// reward reports are passed on one by one, so two reports give {true, true}. Only a video error
// gives false; with no fill, a load error or an early close the completion stays silent, so a
// caller must not wait for it.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardOutcomeTest,
    ::testing::Values(
        RewardCase{"Rewarded", [](DemoAdScript&) {}, {true}},
        RewardCase{"Unverified", [](DemoAdScript& s) { s.rewardVerified = false; }, {true}},
        RewardCase{"VideoError", [](DemoAdScript& s) { s.rewardVideoError = true; }, {false}},
        RewardCase{"DoubleReward", [](DemoAdScript& s) { s.rewardReports = 2; }, {true, true}},
        RewardCase{"NoRewardEvent", [](DemoAdScript& s) { s.rewardReports = 0; }, {}},
        RewardCase{"NoFill", [](DemoAdScript& s) { s.rewardLoad = DemoLoadResult::NoFill; }, {}},
        RewardCase{"LoadError", [](DemoAdScript& s) { s.rewardLoad = DemoLoadResult::Error; }, {}},
        RewardCase{"ClosedBeforeReward", [](DemoAdScript& s) { s.closeBeforeReward = true; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using AdsManagerTest = AdsFixture;

// Two rewards arrive, one from each ad, and both go to the second completion because it replaced
// the first while the ads were loading. That is why second holds two results and first none.
TEST_F(AdsManagerTest, OverlappingRequestsReportToTheLatestCompletionOnly) {
    Calls first, second;
    ads->PlayRewardVideoAd(Recorder(first));
    ads->PlayRewardVideoAd(Recorder(second));  // the first is still loading: both ads show
    RunFor(script().loadSeconds + script().videoSeconds + 0.5);
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(second.results, (std::vector<bool>{true, true}));
}

TEST_F(AdsManagerTest, ARequestWhileAnAdShowsReplacesItAndOnlyTheNewOnePays) {
    Calls first, second;
    ads->PlayRewardVideoAd(Recorder(first));
    // The extra 0.1 seconds puts the ad on screen with its reward still to come; the video must
    // last longer than that, or the first completion would already have been paid.
    RunFor(script().loadSeconds + 0.1);
    // This copy keeps the old ad object alive after the bridge lets go of it, so that IsDisposed
    // can still be asked.
    const auto shown = bridge()->rewardAd;
    ASSERT_NE(shown, nullptr);
    ads->PlayRewardVideoAd(Recorder(second));
    EXPECT_TRUE(shown->IsDisposed());
    RunFor(script().loadSeconds + script().videoSeconds + 0.5);
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(second.results, std::vector<bool>{true});
}

// Calling an empty std::function throws, so the reward path has to check for one. The log line
// shows that the reward really arrived with nobody to tell.
TEST_F(AdsManagerTest, RewardedRequestWithoutCompletionStillShowsTheAd) {
    ads->PlayRewardVideoAd({});
    RunFor(script().loadSeconds + script().videoSeconds + 0.5);
    EXPECT_TRUE(Exists("DemoRewardVideoAd"));
    EXPECT_TRUE(log.Contains("VexaM_Kiln OnRewardArrived verify:True"));
}

// Follows one ad through its phases: loading does not count as open, while playing and the end
// card do, until the close button is tapped.
TEST_F(AdsManagerTest, ARewardedVideoIsOpenFromItsLoadUntilItCloses) {
    EXPECT_FALSE(ads->IsRewardVideoOpen());
    ads->PlayRewardVideoAd({});
    EXPECT_FALSE(ads->IsRewardVideoOpen());
    RunFor(script().loadSeconds + 0.1);
    EXPECT_TRUE(ads->IsRewardVideoOpen());
    RunFor(script().videoSeconds + 0.5);
    EXPECT_TRUE(ads->IsRewardVideoOpen());  // the end card, after the reward
    ASSERT_TRUE(Tap("DemoAdCloseButton"));
    Step();
    EXPECT_FALSE(ads->IsRewardVideoOpen());
}

// --- A second load of any format disposes the held ad before requesting ---

struct FormatCase {
    const char* name;
    std::function<void(AdsManager&)> play;
    // Reads the format's own field on the bridge as the common AdObject base, so one test body can
    // compare ads of four different types.
    std::function<std::shared_ptr<platform::AdObject>(const VexaAds&)> held;
};

class SecondLoadTest : public AdsFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SecondLoadTest, DisposesTheHeldAdAndClearsTheFieldFirst) {
    GetParam().play(*ads);
    RunFor(script().loadSeconds + 0.1);
    // Holding the old ad here allows it to be checked after the bridge drops it, and keeps its
    // address from being reused by the new one.
    const std::shared_ptr<platform::AdObject> old = GetParam().held(*bridge());
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(old->view());
    const std::size_t requestsBefore = network().requests().size();

    GetParam().play(*ads);
    // No frame has run since the second request, so these checks show that disposal and clearing
    // happen inside the call, not when the new ad arrives.
    EXPECT_TRUE(old->IsDisposed());
    EXPECT_FALSE(old->view());
    EXPECT_EQ(GetParam().held(*bridge()), nullptr);
    // Exactly one more request shows that the held ad neither blocks the new load nor causes a
    // repeat.
    EXPECT_EQ(network().requests().size(), requestsBefore + 1);

    RunFor(script().loadSeconds + 0.1);
    const auto fresh = GetParam().held(*bridge());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
}

// The casts to the base pointer turn each format's ad type into the one type that held returns.
INSTANTIATE_TEST_SUITE_P(
    Formats, SecondLoadTest,
    ::testing::Values(FormatCase{"Reward", [](AdsManager& a) { a.PlayRewardVideoAd({}); },
                                 [](const VexaAds& b) {
                                     return std::shared_ptr<platform::AdObject>(b.rewardAd);
                                 }},
                      FormatCase{"Splash", [](AdsManager& a) { a.PlaySplashVideoAd(); },
                                 [](const VexaAds& b) {
                                     return std::shared_ptr<platform::AdObject>(b.splashAd);
                                 }},
                      FormatCase{"FullScreen", [](AdsManager& a) { a.PlayFullScreenVideoAd(); },
                                 [](const VexaAds& b) {
                                     return std::shared_ptr<platform::AdObject>(
                                         b.fullScreenVideoAd);
                                 }},
                      FormatCase{"Banner", [](AdsManager& a) { a.PlayBannerVideoAd(); },
                                 [](const VexaAds& b) {
                                     return std::shared_ptr<platform::AdObject>(b.expressBannerAd);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Before Init ---

using AdsBeforeInitTest = DemoAdsFixture;

// Without a bridge the requests must end after their log line, and the rewarded completion must
// not be called at all, so it fails the test if it runs.
TEST_F(AdsBeforeInitTest, EveryRequestOnlyLogsItsLine) {
    const struct {
        std::function<void(AdsManager&)> play;
        const char* line;
    } cases[] = {
        {[](AdsManager& a) { a.PlaySplashVideoAd(); }, "开屏广告"},
        {[](AdsManager& a) { a.PlayBannerVideoAd(); }, "Banner广告"},
        {[](AdsManager& a) { a.PlayFullScreenVideoAd(); }, "插屏广告"},
        {[](AdsManager& a) { a.PlayRewardVideoAd([](bool) { ADD_FAILURE() << "completion"; }); },
         "观看广告"},
    };
    AdsManager* ads = AdsManager::Instance();
    for (const auto& c : cases) {
        log.Clear();
        c.play(*ads);
        // Gives a wrongly started load time to show itself before the whole log is compared.
        RunFor(2);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(ads->vexaAds(), nullptr);
    EXPECT_TRUE(network().requests().empty());
}

// --- Start-up ---

TEST_F(AdsBeforeInitTest, InitHandsTheConfigurationToTheNetwork) {
    AdsManager::Instance()->Init();
    const auto& config = network().config();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->appId, BuildSettings::Text("ads.appId"));
    EXPECT_TRUE(AllDigits(config->appId, 7)) << config->appId;
    EXPECT_EQ(config->appName, BuildSettings::Text("ads.appName"));
    EXPECT_FALSE(config->appName.empty());
    EXPECT_TRUE(config->useMediation);
    EXPECT_FALSE(config->debug);
    EXPECT_EQ(config->themeStatus, 0);
    EXPECT_TRUE(config->allowNotifications);
    EXPECT_FALSE(config->multiProcess);
    // The vectors are compared element by element, so the order 4, 3, 5 matters as well as the
    // contents.
    EXPECT_EQ(config->directDownloadNetworkTypes, (std::vector<int>{4, 3, 5}));

    const auto& privacy = config->privacy;
    EXPECT_FALSE(privacy.canReadPhoneState);
    EXPECT_FALSE(privacy.canUseLocation);
    EXPECT_DOUBLE_EQ(privacy.latitude, 39.4);
    EXPECT_DOUBLE_EQ(privacy.longitude, 115.7);
    EXPECT_FALSE(privacy.mediation.canUseOaid);
    EXPECT_FALSE(privacy.mediation.limitPersonalAds);
    EXPECT_FALSE(privacy.mediation.programmaticRecommend);
    EXPECT_FALSE(privacy.mediation.forbidCaid);
    // A freshly built configuration supplies the expected value, which shows that Init leaves this
    // setting at its default, whatever that is.
    const platform::AdPrivacyConfig defaults;
    EXPECT_EQ(privacy.canUseWifiState, defaults.canUseWifiState);

    const auto& mediation = config->mediation;
    EXPECT_EQ(mediation.customLocalConfig, MediationLocalConfig::CONFIG_JSON_STR());
    EXPECT_FALSE(mediation.customLocalConfig.empty());
    EXPECT_EQ(mediation.userInfo.age, 18);
    EXPECT_EQ(mediation.userInfo.gender, "male");
    EXPECT_EQ(mediation.userInfo.userId, BuildSettings::Text("ads.mediation.userId"));
    EXPECT_EQ(mediation.userInfo.channel, BuildSettings::Text("ads.mediation.channel"));
    EXPECT_EQ(mediation.userInfo.subChannel, BuildSettings::Text("ads.mediation.subChannel"));
    EXPECT_EQ(mediation.userInfo.userValueGroup,
              BuildSettings::Text("ads.mediation.userValueGroup"));
    EXPECT_EQ(mediation.userInfo.customInfos, (platform::AdTextMap{{"customKey", "customValue"}}));
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

// The four requests are made without running a frame in between, and the network records them in
// call order. The final comparison therefore ties each format to its own setting, beyond the digit
// check.
TEST_F(AdsBeforeInitTest, SlotIdsAreNineDigitSettings) {
    AdsManager* ads = AdsManager::Instance();
    ads->Init();
    ads->PlaySplashVideoAd();
    ads->PlayBannerVideoAd();
    ads->PlayFullScreenVideoAd();
    ads->PlayRewardVideoAd({});
    ASSERT_EQ(network().requests().size(), 4u);
    std::vector<std::string> slots;
    for (const auto& record : network().requests()) {
        EXPECT_TRUE(AllDigits(record.request.slotId, 9)) << record.request.slotId;
        EXPECT_TRUE(record.callOnMainThread);
        slots.push_back(record.request.slotId);
    }
    EXPECT_EQ(slots, (std::vector<std::string>{BuildSettings::Text("ads.slots.splash"),
                                               BuildSettings::Text("ads.slots.banner"),
                                               BuildSettings::Text("ads.slots.fullScreen"),
                                               BuildSettings::Text("ads.slots.reward")}));
}

// The parameter says whether the network's start is scripted to fail.
class StartCallbackTest : public DemoAdsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(StartCallbackTest, WritesItsLineAndAFailedStartHoldsNothingBack) {
    const bool fails = GetParam();
    script().startFails = fails;
    AdsManager* ads = AdsManager::Instance();
    ads->Init();
    Step();  // the start thread has been joined by the start of this frame
    // The flag is the reverse of the parameter: fails = true must print "success: False".
    const std::string head = std::string("VexaM_Kilnsdk初始化结束: success: ") +
                             (fails ? "False" : "True") + ", message: ";
    const auto texts = log.Texts();
    ASSERT_EQ(texts.size(), 1u);
    // With start position 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(texts[0].rfind(head, 0), 0u) << texts[0];
    EXPECT_GT(texts[0].size(), head.size());  // the network's message follows

    // A splash ad is loaded in both runs, since even a failed start must leave later requests
    // working.
    ads->PlaySplashVideoAd();
    RunFor(script().loadSeconds + 0.1);
    EXPECT_NE(ads->vexaAds()->splashAd, nullptr);
}

// Bool() supplies false and then true, giving the tests Succeeds and Fails.
INSTANTIATE_TEST_SUITE_P(Start, StartCallbackTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Fails" : "Succeeds"; });

}  // namespace
