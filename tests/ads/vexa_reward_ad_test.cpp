/*
 * Checks rewarded videos, where the caller learns the outcome through two callbacks: a completion
 * that receives a bool, and a miss callback that receives a RewardMiss. Some tests play a whole ad
 * through the demo network; others build a listener and call its events directly, which allows
 * sequences that are hard to script. The play-again offer adds a controller that answers whether a
 * second ad may follow, and a separate listener for that second ad which logs but does not reach
 * the completion. bridge() carries the held ad and the play-again counts between them.
 */
#include "ads/vexa_reward_ad.hpp"

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ads/reward_extra_info.hpp"
#include "tests/ads/ads_fixture.hpp"

using platform::DemoPlayAgain;
using platform::LogLevel;

namespace {

using RewardTest = AdsFixture;

// Unlike the splash, banner and full-screen requests, this one must leave the mediation options
// unset.
TEST_F(RewardTest, RequestAsksForAPortraitVideoWithDeepLinksAndNoMediationOptions) {
    ads->PlayRewardVideoAd({});
    const platform::AdRequest& request = network().requests().back().request;
    EXPECT_TRUE(request.supportDeepLink);
    EXPECT_EQ(request.imageWidth, 1080);
    EXPECT_EQ(request.imageHeight, 1920);
    EXPECT_EQ(request.orientation, platform::AdOrientation::Vertical);
    EXPECT_FALSE(request.mediationOptions.has_value());
}

TEST_F(RewardTest, RewardLinePrintsTheEventAndTheCompletionGetsTrueWhateverItSays) {
    const platform::RewardExtraInfo details{"金币", 40};
    const struct {
        bool valid;
        int type;
        // May be null; the line then has nothing between "extraInfo: " and " on main thread",
        // which leaves two blanks in a row.
        const platform::RewardExtraInfo* extra;
        std::string text;
    } cases[] = {
        {false, 0, nullptr,
         "OnRewardArrived verify:False rewardType:0 extraInfo:  on main thread: True"},
        {true, 3, &details,
         "OnRewardArrived verify:True rewardType:3 extraInfo: rewardName: 金币, rewardAmount: 40 "
         "on "
         "main thread: True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        std::vector<bool> results;
        VexaRewardAd::RewardAdInteractionListener listener(bridge(),
                                                           [&](bool r) { results.push_back(r); });
        listener.OnRewardArrived(c.valid, c.type, c.extra);
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{"VexaM_Kiln " + c.text, c.text}));
        // Exactly one call, with true even in the case where valid is false: the listener reports
        // that a reward event came, not what the event said.
        EXPECT_EQ(results, std::vector<bool>{true});
    }
}

// One listener can call its completion twice, first true and then false. Callers must not assume a
// single call or treat the first value as final.
TEST_F(RewardTest, VideoErrorAfterTheRewardCallsTheCompletionAgainWithFalse) {
    std::vector<bool> results;
    VexaRewardAd::RewardAdInteractionListener listener(bridge(),
                                                       [&](bool r) { results.push_back(r); });
    listener.OnRewardArrived(true, 0, nullptr);
    log.Clear();
    listener.OnVideoError();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.Lines(),
              (std::vector<platform::LogLine>{
                  {LogLevel::Error, "VexaM_Kiln rewardVideoAd error on main thread: True"},
                  {LogLevel::Info, "rewardVideoAd error"}}));
}

// An empty completion must be tested before it is called. The four lines are two for each event,
// so logging goes on without it.
TEST_F(RewardTest, ListenersWithoutACompletionOnlyLog) {
    VexaRewardAd::RewardAdInteractionListener listener(bridge(), {});
    listener.OnRewardArrived(true, 0, nullptr);
    listener.OnVideoError();
    EXPECT_EQ(log.Texts().size(), 4u);
}

TEST_F(RewardTest, LoadErrorWritesTwoLinesNoCompletionAndOneMiss) {
    // "No fill" is the network's everyday answer: a warning; a failed request is an error.
    const struct {
        platform::DemoLoadResult load;
        std::string message;
        // Applies to both failure lines, the prefixed and the plain one.
        LogLevel level;
    } cases[] = {
        {platform::DemoLoadResult::NoFill, "demo: no ad to fill this slot", LogLevel::Warning},
        {platform::DemoLoadResult::Error, "demo: the ad request failed", LogLevel::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        script().rewardLoad = c.load;
        log.Clear();
        Calls calls;
        std::vector<RewardMiss> misses;
        ads->PlayRewardVideoAd(Recorder(calls), [&](RewardMiss miss) { misses.push_back(miss); });
        RunFor(script().loadSeconds + 0.1);
        EXPECT_EQ(log.Lines(),
                  (std::vector<platform::LogLine>{
                      {LogLevel::Info, "观看广告"},
                      {c.level, "VexaM_Kiln OnRewardError:" + c.message + " on main thread:True"},
                      {c.level, "OnRewardError: " + c.message}}));
        // A failed load is told through the miss callback alone, once; the completion is not
        // called with false.
        EXPECT_TRUE(calls.results.empty());
        EXPECT_EQ(misses, std::vector<RewardMiss>{RewardMiss::Unavailable});
    }
}

// A new listener is built for each case because it remembers whether a reward or a video error has
// come. Without that memory, a close after a reward would be reported as a miss too.
TEST_F(RewardTest, CloseIsAMissOnlyWhenNeitherRewardNorVideoErrorCameBefore) {
    const struct {
        const char* name;
        bool reward;
        bool videoError;
        bool miss;
    } cases[] = {
        {"closed early", false, false, true},
        {"rewarded", true, false, false},
        {"video error", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int misses = 0;
        VexaRewardAd::RewardAdInteractionListener listener(
            bridge(), [](bool) {},
            [&](RewardMiss miss) {
                EXPECT_EQ(miss, RewardMiss::ClosedEarly);
                ++misses;
            });
        if (c.reward) listener.OnRewardArrived(true, 0, nullptr);
        if (c.videoError) listener.OnVideoError();
        listener.OnAdClose();
        EXPECT_EQ(misses, c.miss ? 1 : 0);
    }
}

TEST_F(RewardTest, PlayAgainAnswerAlwaysAllowsAndNamesTheCount) {
    for (const int next : {1, 2, 15}) {
        SCOPED_TRACE(next);
        log.Clear();
        std::optional<platform::PlayAgainAnswer> answer;
        VexaRewardAd::RewardAdPlayAgainController controller(bridge());
        // The answer comes through the callback before the call returns, as it is read below
        // without any Step.
        controller.GetPlayAgainCondition(next,
                                         [&](const platform::PlayAgainAnswer& a) { answer = a; });
        EXPECT_EQ(bridge()->MNextPlayAgainCount, next);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->playAgainAllowed);
        EXPECT_EQ(answer->rewardName, "金币");
        EXPECT_EQ(answer->rewardCount, std::to_string(next) + "个");
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"VexaM_Kiln Reward GetPlayAgainCondition"});
    }
    // Without an answer callback the count must still be stored, here 3 in place of the last 15.
    VexaRewardAd::RewardAdPlayAgainController(bridge()).GetPlayAgainCondition(3, {});
    EXPECT_EQ(bridge()->MNextPlayAgainCount, 3);
}

TEST_F(RewardTest, SecondAdOfThePlayAgainOfferOnlyLogs) {
    const struct {
        DemoPlayAgain mode;
        bool secondAd;
    } cases[] = {{DemoPlayAgain::Accept, true}, {DemoPlayAgain::Decline, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondAd ? "accepted" : "declined");
        script().playAgain = c.mode;
        log.Clear();
        Calls calls;
        ads->PlayRewardVideoAd(Recorder(calls));
        // Long enough for the load, the first video, the scripted answer to the offer and the
        // second video. The declined case waits just as long, so an unwanted second ad would have
        // time to log.
        RunFor(script().loadSeconds + 2 * script().videoSeconds + script().autoAnswerSeconds + 0.5);
        ASSERT_TRUE(Tap("DemoAdCloseButton"));
        Step(2);
        // The completion is called once in both cases, although the accepted second ad has its own
        // reward event in the lines below.
        EXPECT_EQ(calls.results, std::vector<bool>{true});
        EXPECT_EQ(bridge()->MNextPlayAgainCount, 1);
        EXPECT_EQ(CountLines("VexaM_Kiln Reward GetPlayAgainCondition"), 1);
        // The ordinal printed is 0 although MNextPlayAgainCount is 1. These lines use
        // MNowPlayAgainCount, as the next test shows by setting it to 4.
        const std::vector<std::string> again = {
            "VexaM_Kiln again rewardVideoAd show on main thread: True",
            "Callback --> 第 0 次再看 rewardPlayAgain show",
            "VexaM_Kiln again rewardVideoAd complete on main thread: True",
            "Callback --> 第 0 次再看 rewardPlayAgain complete",
            "VexaM_Kiln again OnRewardArrived verify:True rewardType:0 extraInfo:rewardName: demo "
            "reward, rewardAmount: 1 on main thread: True",
            "VexaM_Kiln OnAdClose",
            "VexaM_Kiln rewardVideoAd close on main thread: True"};
        EXPECT_EQ(InOrder(again), c.secondAd);
        // Stricter than the ordered check: after a decline not one line may contain "again". The
        // condition line does not match because its "Again" has a capital letter.
        EXPECT_EQ(log.Contains("again"), c.secondAd);
        EXPECT_EQ(bridge()->rewardAd, nullptr);
    }
}

// Skip and error carry the ordinal in their second line, and for the error both lines are at error
// level. Close writes a single line without it.
TEST_F(RewardTest, SecondAdsListenerLinesCarryThePlayAgainOrdinal) {
    bridge()->MNowPlayAgainCount = 4;
    VexaRewardAd::RewardAgainAdInteractionListener listener(bridge());
    listener.OnVideoSkip();
    listener.OnVideoError();
    listener.OnAdClose();
    EXPECT_EQ(log.Lines(),
              (std::vector<platform::LogLine>{
                  {LogLevel::Info, "VexaM_Kiln again rewardVideoAd skip on main thread: True"},
                  {LogLevel::Info, "Callback --> 第 4 次再看 rewardPlayAgain has OnVideoSkip"},
                  {LogLevel::Error, "VexaM_Kiln again rewardVideoAd error on main thread: True"},
                  {LogLevel::Error, "Callback --> 第 4 次再看 rewardPlayAgain error"},
                  {LogLevel::Info, "VexaM_Kiln OnAdClose"}}));
}

// The bridge has room for one ad, so when both loads finish it holds the later one while two views
// are on screen. Closing the earlier view then disposes the held ad, and both views are gone after
// one Step.
TEST_F(RewardTest, TwoLoadsInFlightAreShownInTurnAndTheFirstCloseReleasesTheLaterAd) {
    ads->PlayRewardVideoAd({});
    ads->PlayRewardVideoAd({});
    RunFor(script().loadSeconds + 0.1);
    const auto held = bridge()->rewardAd;
    ASSERT_NE(held, nullptr);
    // Counts views by name over the whole world, since a search for one object could not tell one
    // view from two. Returning true keeps the visit going.
    const auto views = [&] {
        int count = 0;
        world->VisitObjects([&](platform::GameObject* o) {
            count += o->name() == "DemoRewardVideoAd";
            return true;
        });
        return count;
    };
    EXPECT_EQ(views(), 2);
    ASSERT_TRUE(Tap("DemoAdCloseButton"));  // the earlier ad's view is found first
    Step();
    EXPECT_TRUE(held->IsDisposed());
    EXPECT_EQ(bridge()->rewardAd, nullptr);
    EXPECT_EQ(views(), 0);
}

}  // namespace
