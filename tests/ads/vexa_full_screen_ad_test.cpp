/*
 * Checks full-screen video ads from request to release, with the demo network's script choosing
 * load errors and video errors. A loaded ad is stored in bridge()->fullScreenVideoAd and shown
 * without a further call from the test, and OnAdClose is what clears it. Tests therefore run time
 * past the load, act on the view through its close button, and Step once so that the closing lines
 * reach the log.
 */
#include "ads/vexa_full_screen_ad.hpp"

#include <string>
#include <vector>

#include "tests/ads/ads_fixture.hpp"

using platform::LogLevel;
using platform::LogLine;

namespace {

using FullScreenTest = AdsFixture;

TEST_F(FullScreenTest, RequestIsVerticalWithItsMediationOptions) {
    ads->PlayFullScreenVideoAd();
    const platform::AdRequest& request = network().requests().back().request;
    EXPECT_EQ(request.orientation, platform::AdOrientation::Vertical);
    ASSERT_TRUE(request.mediationOptions.has_value());
    EXPECT_EQ(request.mediationOptions->scenarioId, "ScenarioId");
    EXPECT_FALSE(request.mediationOptions->useSurfaceView);
    EXPECT_TRUE(request.mediationOptions->bidNotify);
}

// Compares the complete log, levels included. The prefixed line is an error while the plain line
// stays at info level, and the two blanks before "on main thread" are part of the expected text.
TEST_F(FullScreenTest, LoadErrorWritesAnErrorLineWithTwoBlanksThenAnInfoLine) {
    script().fullScreenLoad = platform::DemoLoadResult::Error;
    ads->PlayFullScreenVideoAd();
    RunFor(script().loadSeconds + 0.1);
    const std::string message = "demo: the ad request failed";
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{LogLevel::Info, "插屏广告"},
                                    {LogLevel::Error, "VexaM_Kiln OnFullScreenError: " + message +
                                                          "  on main thread: True"},
                                    {LogLevel::Info, "OnFullScreenError: " + message}}));
    EXPECT_EQ(bridge()->fullScreenVideoAd, nullptr);
}

TEST_F(FullScreenTest, LoadedAdIsShownAndOnlyTheArgumentlessCachedCallbackLogs) {
    ads->PlayFullScreenVideoAd();
    RunFor(script().loadSeconds + 0.1);
    EXPECT_NE(bridge()->fullScreenVideoAd, nullptr);
    EXPECT_TRUE(Exists("DemoFullScreenVideoAd"));
    EXPECT_TRUE(InOrder(
        {"VexaM_Kiln OnFullScreenAdLoad  on main thread: True", "OnFullScreenAdLoad",
         "VexaM_Kiln OnFullScreenVideoCached  on main thread: True", "OnFullScreenVideoCached",
         "VexaM_Kiln fullScreenVideoAd show  on main thread: True", "fullScreenVideoAd show"}));
    // Adds one for each line containing "Cached". The prefixed and plain lines of one callback
    // make two, so another cached callback that also logged would raise the count.
    int cachedLines = 0;
    for (const std::string& line : log.Texts())
        cachedLines += line.find("Cached") != std::string::npos;
    EXPECT_EQ(cachedLines, 2);
}

TEST_F(FullScreenTest, CloseButtonReleasesTheAdAndCountsAnEarlyCloseAsSkipped) {
    const struct {
        const char* name;
        // Time spent watching after the ad has appeared. The longer value has to outlast the
        // scripted video, otherwise the second case would count as skipped as well.
        double watchSeconds;
        bool skipped;
    } cases[] = {{"closed early", 0.2, true}, {"watched to the end", 1.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads->PlayFullScreenVideoAd();
        RunFor(script().loadSeconds + 0.1);
        // Keeps the ad reachable after the close has cleared the bridge, so that its disposal can
        // be checked.
        const auto ad = bridge()->fullScreenVideoAd;
        ASSERT_NE(ad, nullptr);
        RunFor(c.watchSeconds);
        log.Clear();
        ASSERT_TRUE(Tap("DemoAdCloseButton"));
        // The view disappears with the tap itself, before the Step that precedes the log check.
        EXPECT_FALSE(Exists("DemoFullScreenVideoAd"));
        Step();
        std::vector<std::string> expected;
        // An early close puts the skipped pair in front of the close pair; a video watched to the
        // end leaves only the close pair.
        if (c.skipped) {
            expected = {"VexaM_Kiln fullScreenVideoAd OnSkippedVideo  on main thread: True",
                        "fullScreenVideoAd skipped"};
        }
        expected.push_back("VexaM_Kiln fullScreenVideoAd close  on main thread: True");
        expected.push_back("fullScreenVideoAd close");
        EXPECT_EQ(log.Texts(), expected);
        EXPECT_TRUE(ad->IsDisposed());
        EXPECT_EQ(bridge()->fullScreenVideoAd, nullptr);
    }
}

// A video error does not release the ad. The wait runs 0.2 seconds past the point where the video
// would have ended, so a completion line would have appeared by then, and the close button must
// still work afterwards.
TEST_F(FullScreenTest, VideoErrorWritesTwoInfoLinesAndTheAdStaysUntilClosed) {
    script().fullScreenVideoError = true;
    ads->PlayFullScreenVideoAd();
    RunFor(script().loadSeconds + script().videoSeconds + 0.2);
    EXPECT_TRUE(InOrder({"VexaM_Kiln fullScreenVideoAd OnVideoError  on main thread: True",
                         "fullScreenVideoAd OnVideoError"}));
    EXPECT_FALSE(log.Contains("fullScreenVideoAd complete"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_NE(bridge()->fullScreenVideoAd, nullptr);
    ASSERT_TRUE(Tap("DemoAdCloseButton"));
    Step();
    EXPECT_EQ(bridge()->fullScreenVideoAd, nullptr);
}

// The listener is called with no ad ever loaded, so the close has to accept a null
// fullScreenVideoAd and still write both lines.
TEST_F(FullScreenTest, CloseWithoutAHeldAdOnlyLogs) {
    VexaFullScreenAd::FullScreenAdInteractionListener listener(bridge());
    listener.OnAdClose();
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"VexaM_Kiln fullScreenVideoAd close  on main thread: True",
                                        "fullScreenVideoAd close"}));
    EXPECT_EQ(bridge()->fullScreenVideoAd, nullptr);
}

}  // namespace
