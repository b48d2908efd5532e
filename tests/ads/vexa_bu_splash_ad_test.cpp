/*
 * Runs splash ads against a scripted demo network and checks four results: the request sent, the
 * log text, the ad held in bridge()->splashAd and the objects present in the world. The usual path
 * is PlaySplashVideoAd, then RunFor for slightly longer than script().loadSeconds so that loading
 * and rendering finish, then a tap or a further wait. The log collects lines until Clear is
 * called, so tests that compare it whole clear it just before the event of interest. The last test
 * skips the network and calls the listener directly.
 */
#include "ads/vexa_bu_splash_ad.hpp"

#include <string>
#include <vector>

#include "tests/ads/ads_fixture.hpp"

using platform::DemoAdNetwork;
using platform::LogLevel;

namespace {

using SplashTest = AdsFixture;

// Pixels are divided by dpi / 160. For the first case 1080 / 2.75 = 392.7 and 2400 / 2.75 = 872.7,
// expected as 393 and 873, so the fraction is not simply cut off. The image size stays in pixels.
TEST_F(SplashTest, RequestIsSizedToTheScreenInDensityIndependentUnits) {
    const struct {
        int width, height;
        float dpi;
        float expressWidth, expressHeight;
    } cases[] = {
        {1080, 2400, 2.75f * 160, 393, 873},
        {720, 1280, 2.0f * 160, 360, 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        backend.SetScreen({c.width,
                           c.height,
                           c.dpi,
                           {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}});
        Step();
        ads->PlaySplashVideoAd();
        // The request is recorded during the call, so no time has to pass. Records pile up over
        // the cases, and the last one belongs to this pass.
        const DemoAdNetwork::RequestRecord& record = network().requests().back();
        EXPECT_EQ(record.format, platform::AdFormat::Splash);
        EXPECT_EQ(record.request.expressWidth, c.expressWidth);
        EXPECT_EQ(record.request.expressHeight, c.expressHeight);
        EXPECT_EQ(record.request.imageWidth, c.width);
        EXPECT_EQ(record.request.imageHeight, c.height);
        EXPECT_EQ(record.timeoutMs, 3500);
        // Stops the test here if the options are absent, because the next lines dereference them.
        ASSERT_TRUE(record.request.mediationOptions.has_value());
        EXPECT_EQ(record.request.mediationOptions->scenarioId, "ScenarioId");
        EXPECT_TRUE(record.request.mediationOptions->bidNotify);
    }
}

// The bare line is located first; its longer twin must stand directly before it and the listener
// line directly after it. That adjacency is what proves that showing follows rendering without
// waiting for another event.
TEST_F(SplashTest, RenderedSplashIsStoredAndShownInTheSameCallback) {
    ads->PlaySplashVideoAd();
    RunFor(script().loadSeconds + 0.1);
    const int rendered = LineIndex("OnRenderSuccess");
    ASSERT_GE(rendered, 0);
    EXPECT_EQ(LineIndex("VexaM_Kiln SetSplashInteractionListener Invoke"), rendered + 1);
    EXPECT_EQ(log.Texts()[static_cast<std::size_t>(rendered - 1)],
              "VexaM_Kiln splash load OnRenderSuccess:on main thread: True");
    EXPECT_NE(bridge()->splashAd, nullptr);
    EXPECT_TRUE(Exists("DemoSplashAd"));
    EXPECT_TRUE(
        InOrder({"VexaM_Kiln OnSplashLoadSuccess",
                 "VexaM_Kiln splash Ad OnAdWillShow on main thread: True", "Splash OnAdWillShow",
                 "VexaM_Kiln splash Ad OnAdDidShow on main thread: True", "Splash OnAdDidShow"}));
    EXPECT_TRUE(log.Contains("VexaM_Kiln GetShowEcpm"));
}

TEST_F(SplashTest, RenderFailureStoresAndShowsNothing) {
    script().splashRenderFails = true;
    ads->PlaySplashVideoAd();
    // Waits through the whole display time as well, so a splash shown late would still add lines
    // and fail the exact comparison.
    RunFor(script().loadSeconds + script().splashSeconds);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"开屏广告", "VexaM_Kiln OnSplashLoadSuccess",
                                                     "VexaM_Kiln OnRenderFailed"}));
    EXPECT_EQ(bridge()->splashAd, nullptr);
    EXPECT_FALSE(Exists("DemoSplashAd"));
}

// Nothing in the loop resets the script, so the second case still has NoFill set along with the 4
// second load. The time-out code must win there, because the request gives up after 3500 ms.
TEST_F(SplashTest, LoadFailureIsLoggedWithCodeAndMessage) {
    const struct {
        const char* name;
        std::function<void(platform::DemoAdScript&)> setup;
        int code;
    } cases[] = {
        {"no fill",
         [](platform::DemoAdScript& s) { s.splashLoad = platform::DemoLoadResult::NoFill; },
         DemoAdNetwork::NoFillCode},
        {"time-out", [](platform::DemoAdScript& s) { s.loadSeconds = 4; },
         DemoAdNetwork::TimeoutCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup(script());
        log.Clear();
        ads->PlaySplashVideoAd();
        // Longer than both the 3.5 second limit and the 4 second load, so a late answer after the
        // time-out would show up as an extra line.
        RunFor(4.5);
        const auto texts = log.Texts();
        ASSERT_EQ(texts.size(), 3u);
        const std::string prefix = "OnSplashLoadFail:" + std::to_string(c.code) + ":";
        // rfind with position 0 can match only at the start, which makes this a prefix check.
        EXPECT_EQ(texts[1].rfind("VexaM_Kiln splash load " + prefix, 0), 0u) << texts[1];
        const std::string tail = " on main thread: True";
        EXPECT_EQ(texts[1].substr(texts[1].size() - tail.size()), tail);
        // The second failure line is the first without its lead and its thread suffix; rebuilding
        // one from the other checks the message without spelling it out.
        EXPECT_EQ("VexaM_Kiln splash load " + texts[2] + tail, texts[1]);
        EXPECT_EQ(bridge()->splashAd, nullptr);
        EXPECT_FALSE(Exists("DemoSplashAd"));
    }
}

TEST_F(SplashTest, ClosesBySkipOrByItselfAndIsReleased) {
    const struct {
        const char* name;
        bool skip;
        int type;
    } cases[] = {{"skip button", true, 1}, {"time ran out", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads->PlaySplashVideoAd();
        RunFor(script().loadSeconds + 0.1);
        // This copy of the pointer is needed after the close, when the bridge's own is already
        // null, to ask whether the ad was disposed.
        const auto splash = bridge()->splashAd;
        ASSERT_NE(splash, nullptr);
        log.Clear();
        if (c.skip) {
            ASSERT_TRUE(Tap("DemoAdSkipButton"));
            EXPECT_FALSE(Exists("DemoSplashAd"));  // gone at once, reported a frame later
        }
        // In the skip case this wait also passes the moment when the splash would have ended by
        // itself, so the exact comparison shows that the close is reported once.
        RunFor(script().splashSeconds + 0.1);
        EXPECT_EQ(log.Texts(),
                  (std::vector<std::string>{"VexaM_Kiln OnAdClose tpye = " + std::to_string(c.type),
                                            "Splash OnAdClose"}));
        EXPECT_TRUE(splash->IsDisposed());
        EXPECT_EQ(bridge()->splashAd, nullptr);
        EXPECT_FALSE(Exists("DemoSplashAd"));
    }
}

TEST_F(SplashTest, CallToActionIsAClickAndTheSplashStays) {
    ads->PlaySplashVideoAd();
    RunFor(script().loadSeconds + 0.1);
    log.Clear();
    ASSERT_TRUE(Tap("DemoAdCtaButton"));
    Step();
    EXPECT_TRUE(
        InOrder({"VexaM_Kiln splash Ad OnAdClicked type 1 on main thread: True",
                 "Splash OnAdClicked", "VexaM_Kiln OnIdle 下载未开始 on main thread: True"}));
    EXPECT_TRUE(Exists("DemoSplashAd"));
}

// With no splash held, both the close callback and ShowSplashAd have to cope with a null splashAd:
// they write their usual lines, no error line, and send no request.
TEST_F(SplashTest, CloseWithoutAHeldSplashOnlyLogs) {
    VexaBUSplashAd::SplashAdInteractionListener listener(bridge());
    listener.OnAdClose(2);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"VexaM_Kiln OnAdClose tpye = 2", "Splash OnAdClose"}));
    VexaBUSplashAd::ShowSplashAd(bridge());
    EXPECT_EQ(log.Texts().back(), "VexaM_Kiln SetSplashInteractionListener Invoke");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(network().requests().empty());
}

}  // namespace
