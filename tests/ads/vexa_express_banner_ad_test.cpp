/*
 * Follows an express banner from its size calculation through load, render, clicks and rotation to
 * its release by the dislike dialog. Requests and their first log lines can be checked straight
 * after PlayBannerVideoAd, while anything on screen needs RunFor beyond script().loadSeconds
 * first. Taps are followed by Step before their log lines are checked. The central rule is who
 * lets go of bridge()->expressBannerAd: choosing a dislike reason does, whereas cancelling,
 * clicking, a render error and the close or removal callbacks leave it held.
 */
#include "ads/vexa_express_banner_ad.hpp"

#include <string>
#include <vector>

#include "tests/ads/ads_fixture.hpp"

using platform::LogLevel;

namespace {

using BannerTest = AdsFixture;

// One screen and the banner size expected on it. The width is width / (dpi / 160) with the
// fraction dropped: 1080 / 2.75 = 392.7 gives 392. The height goes with the resulting width, so
// both screens that come out 360 wide expect 86.
struct SizeCase {
    int width;
    float dpi;
    int w;
    int h;
    // Kept as text because it is compared inside a log line, where whole densities print without
    // decimals, as in "2".
    const char* density;
};

// The first and third screens are equally wide in pixels and differ only in dpi, which shows that
// density is really taken into account.
TEST_F(BannerTest, SizeFollowsThePhysicalScreenWidth) {
    const SizeCase cases[] = {
        {1080, 440, 392, 94, "2.75"},
        {720, 320, 360, 86, "2"},
        {1080, 480, 360, 86, "3"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " px at " + std::to_string(c.dpi) + " dpi");
        backend.SetScreen({c.width, 1920, c.dpi, {0, 0, static_cast<float>(c.width), 1920}});
        Step();
        log.Clear();
        ads->PlayBannerVideoAd();
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                                   "Banner广告",
                                   "VexaM_Kiln express banner w: " + std::to_string(c.w) +
                                       ", h: " + std::to_string(c.h) + ", dpi: " + c.density,
                                   "ExpressBannerAdListener"}));
        const platform::AdRequest& request = network().requests().back().request;
        // The request must carry the same whole numbers that were logged, not the unrounded
        // quotient.
        EXPECT_EQ(request.expressWidth, static_cast<float>(c.w));
        EXPECT_EQ(request.expressHeight, static_cast<float>(c.h));
    }
}

TEST_F(BannerTest, RequestCarriesTheRotationAndMediationOptions) {
    ads->PlayBannerVideoAd();
    const platform::AdRequest& request = network().requests().back().request;
    // In milliseconds; the rotation test below waits around this 30 second mark.
    EXPECT_EQ(request.slideIntervalMs, 30000);
    ASSERT_TRUE(request.mediationOptions.has_value());
    const platform::MediationAdOptions& options = *request.mediationOptions;
    EXPECT_TRUE(options.bidNotify);
    EXPECT_EQ(options.scenarioId, "kiln-SetScenarioId");
    EXPECT_EQ(options.messengerAppId, "obxk-afQynBm");
    EXPECT_TRUE(options.showCloseButton);
    EXPECT_TRUE(options.muted);
    // Compared with a small tolerance, since 0.7 has no exact binary form.
    EXPECT_FLOAT_EQ(options.volume, 0.7f);
}

TEST_F(BannerTest, LoadedBannerIsShownAtItsPositionAndReportsItsShow) {
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    const auto banner = bridge()->expressBannerAd;
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsShown());
    EXPECT_EQ(banner->position(), (platform::Vec2{0, 500}));
    EXPECT_EQ(banner->slideIntervalMs(), 30000);
    // Load, render and show each write a prefixed line followed by a plain one, and the three
    // pairs must come in this order.
    EXPECT_TRUE(
        InOrder({"VexaM_Kiln OnExpressBannerAdLoad", "OnExpressBannerAdLoad",
                 "VexaM_Kiln express banner OnAdViewRenderSucc",
                 "express banner OnAdViewRenderSucc:", "VexaM_Kiln OnAdShow", "OnAdShow:"}));
    EXPECT_TRUE(log.Contains("VexaM_Kiln GetShowEcpm"));
    const auto bounds = BoundsOf("DemoBannerAd");
    ASSERT_TRUE(bounds.has_value());
    EXPECT_GT(bounds->width, 0);
    EXPECT_TRUE(Exists("DemoBannerCloseMark"));
}

// Choosing a reason ends the banner, so each pass requests a new one. That way every entry of the
// list is shown to release it, not just the first.
TEST_F(BannerTest, ChoosingADislikeReasonReleasesTheBanner) {
    const auto& reasons = platform::ExpressBannerAd::DislikeReasons();
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        SCOPED_TRACE(reasons[i]);
        ads->PlayBannerVideoAd();
        RunFor(script().loadSeconds + 0.1);
        const auto banner = bridge()->expressBannerAd;
        ASSERT_NE(banner, nullptr);
        log.Clear();
        ASSERT_TRUE(Tap("DemoBannerCloseMark"));
        Step();
        // Only error lines are compared, so lines of other levels written by the tap do not matter
        // here.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"VexaM_Kiln express banner dislike OnShow"});
        // The dialog's objects are numbered from 1 while the list starts at 0, so reasons[0]
        // belongs to DemoDislikeReason1.
        ASSERT_TRUE(Tap("DemoDislikeReason" + std::to_string(i + 1)));
        Step();
        EXPECT_TRUE(InOrder({"VexaM_Kiln express banner dislike OnSelected:" + reasons[i],
                             "ExpressBannerAdDislikeCallback OnSelected"}));
        EXPECT_TRUE(banner->IsDisposed());
        EXPECT_EQ(bridge()->expressBannerAd, nullptr);
        EXPECT_FALSE(Exists("DemoBannerAd"));
        EXPECT_FALSE(Exists("DemoDislikeDialog"));
    }
}

TEST_F(BannerTest, CancellingTheDislikeDialogKeepsTheBanner) {
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    ASSERT_TRUE(Tap("DemoBannerCloseMark"));
    Step();
    log.Clear();
    ASSERT_TRUE(Tap("DemoDislikeCancel"));
    Step();
    // Levels are compared too: the prefixed line is an error line and the plain one is an info
    // line.
    EXPECT_EQ(log.Lines(), (std::vector<platform::LogLine>{
                               {LogLevel::Error, "VexaM_Kiln express banner dislike OnCancel"},
                               {LogLevel::Info, "ExpressBannerAdDislikeCallback cancle"}}));
    EXPECT_NE(bridge()->expressBannerAd, nullptr);
    EXPECT_TRUE(Exists("DemoBannerAd"));
    EXPECT_FALSE(Exists("DemoDislikeDialog"));
}

// Both taps happen before the single Step, so the counts of two show that clicks arriving together
// are neither merged nor lost. Each also adds one report to the banner itself.
TEST_F(BannerTest, EachClickReportsADislikeEventAndTheBannerStays) {
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    ASSERT_TRUE(Tap("DemoBannerAd"));
    ASSERT_TRUE(Tap("DemoBannerAd"));
    Step();
    const auto banner = bridge()->expressBannerAd;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->dislikeReports(),
              (std::vector<std::string>(2, "vexam_kiln expressBanner dislike test")));
    EXPECT_EQ(CountLines("VexaM_Kiln OnAdClicked"), 2);
    EXPECT_EQ(CountLines("OnAdClicked:"), 2);
    EXPECT_FALSE(banner->IsDisposed());
}

// The checks fall about 29.1 and 30.2 seconds after loading, on either side of the 30 second
// interval. A rotation that came early would fail the first comparison, and a late one the second.
TEST_F(BannerTest, ContentRotatesEveryThirtySeconds) {
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    const auto first = world->Find("DemoBannerAd")->ComponentAt(0)->ShownText();
    RunFor(29);
    EXPECT_EQ(world->Find("DemoBannerAd")->ComponentAt(0)->ShownText(), first);
    RunFor(1.1);
    EXPECT_NE(world->Find("DemoBannerAd")->ComponentAt(0)->ShownText(), first);
}

// The banner is stored on load, before rendering, so a render error leaves it in the bridge with
// nothing on screen. A splash differs: it is stored only once rendered.
TEST_F(BannerTest, RenderErrorIsLoggedAndTheBannerStaysHeld) {
    script().bannerRenderFails = true;
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    EXPECT_TRUE(InOrder({"VexaM_Kiln express banner OnAdViewRenderError",
                         "express banner OnAdViewRenderError code: " +
                             std::to_string(platform::DemoAdNetwork::RenderErrorCode) +
                             ", msg: " + "demo: the banner could not be rendered"}));
    EXPECT_NE(bridge()->expressBannerAd, nullptr);
    EXPECT_FALSE(Exists("DemoBannerAd"));
    EXPECT_FALSE(log.Contains("VexaM_Kiln OnAdShow"));
}

TEST_F(BannerTest, LoadErrorIsLoggedAndNothingIsHeld) {
    script().bannerLoad = platform::DemoLoadResult::NoFill;
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    const auto texts = log.Texts();
    // Guards the end() - 2 below, which would be out of range with fewer lines. Only the last two
    // are compared because the request has already written its own.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(
        std::vector<std::string>(texts.end() - 2, texts.end()),
        (std::vector<std::string>{"VexaM_Kiln onExpressAdError: demo: no ad to fill this slot",
                                  "onExpressBannerAdError"}));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(bridge()->expressBannerAd, nullptr);
}

// Calls the two callbacks directly while a loaded banner is held. They only log, so code that
// relies on them to free the banner would leave it in place.
TEST_F(BannerTest, CloseAndRemovalEventsLeaveTheBannerHeld) {
    ads->PlayBannerVideoAd();
    RunFor(script().loadSeconds + 0.1);
    const auto banner = bridge()->expressBannerAd;
    VexaExpressBannerAd::ExpressBannerInteractionListener listener(bridge());
    log.Clear();
    listener.OnAdClose();
    listener.OnAdRemoved();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"VexaM_Kiln OnAdClose", "OnAdClose:",
                                                     "VexaM_Kiln onAdRemoved", "onAdRemoved:"}));
    EXPECT_EQ(bridge()->expressBannerAd, banner);
    EXPECT_FALSE(banner->IsDisposed());
}

}  // namespace
