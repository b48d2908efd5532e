/*
 * Runs the demo ad network through the public AdSdk calls and checks when and how it answers. A
 * request goes from the loader to the network, waits out the scripted load time and ends as an
 * event string, and on success an ad object, on the RecordingListener. Frames advance only through
 * Step and RunFor, so the tests can look just before and just after an answer is due. AdSdk::Init
 * comes first except where its absence is what is tested.
 */
#include "platform/sdk/ads/demo/demo_ad_network.hpp"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/ad_main_thread_dispatcher.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"
#include "tests/platform/sdk/ads/demo/demo_ads_fixture.hpp"
#include "tests/platform/sdk/ads/recording_listener.hpp"

using platform::AdRequest;
using platform::AdSdk;
using platform::DemoAdNetwork;

namespace {

// Builds no objects, so whatever still exists after this scene is loaded was kept from before.
class EmptyScene : public platform::Template {
  public:
    const std::string& name() const override { return name_; }
    std::vector<platform::GameObject*> Build(platform::World&,
                                             platform::GameObject*) const override {
        return {};
    }

  private:
    std::string name_ = "Empty";
};

class DemoAdNetworkTest : public DemoAdsFixture {
  protected:
    DemoAdNetworkTest() {
        // Lets the listener note the frame of an event. The lambda holds a bare this, so the
        // listener must not be called once the fixture is gone.
        listener->frameClock = [this] { return world->time().frameCount; };
    }
    // Runs before the base destructor, so the ads are disposed while the fixture's world still
    // exists.
    ~DemoAdNetworkTest() override { listener->DisposeAds(); }
    void InitNetwork(bool useMediation = true) {
        AdSdk::Init(
            platform::AdSdkConfig::Builder().SetAppId("1").SetUseMediation(useMediation).Build());
    }
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(DemoAdNetworkTest, StartCallbackRunsOnAnotherThreadAndIsDoneAFrameLater) {
    InitNetwork();
    std::thread::id callbackThread;
    bool reported = false, success = false;
    AdSdk::Start([&](bool ok, const std::string& message) {
        callbackThread = std::this_thread::get_id();
        success = ok;
        reported = !message.empty();
    });
    Step();
    EXPECT_TRUE(reported);
    EXPECT_TRUE(success);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(network().started());
}

TEST_F(DemoAdNetworkTest, StartFailsWhenScriptedOrBeforeInit) {
    // The order matters: the first pass has startFails false and fails only for want of Init, the
    // second is initialised and fails only by the script.
    for (const bool initialised : {false, true}) {
        SCOPED_TRACE(initialised ? "scripted failure" : "before init");
        script().startFails = initialised;
        if (initialised) InitNetwork();
        // Starts true so that a callback that never comes fails the test too.
        bool success = true;
        AdSdk::Start([&](bool ok, const std::string&) { success = ok; });
        Step();
        EXPECT_FALSE(success);
        EXPECT_FALSE(network().started());
    }
}

TEST_F(DemoAdNetworkTest, LoadsBeforeInitFailWithAnError) {
    AdSdk::CreateAdLoader().LoadRewardVideoAd(AdRequest{}, listener, true);
    RunFor(script().loadSeconds + 0.1);
    EXPECT_EQ(
        listener->events,
        std::vector<std::string>{"OnError " + std::to_string(DemoAdNetwork::NotInitialisedCode)});
}

TEST_F(DemoAdNetworkTest, AnswersAfterTheLoadTimeInAFrameAfterTheEvent) {
    InitNetwork();
    script().loadSeconds = 0.5f;
    AdSdk::CreateAdLoader().LoadFullScreenVideoAd(AdRequest{}, listener, true);
    EXPECT_EQ(network().PendingLoads(), 1u);
    // 0.45 s is short of the 0.5 s load; after 0.1 s more, at 0.55 s, the answer has been made and
    // delivered.
    RunFor(0.45);
    EXPECT_TRUE(listener->events.empty());
    RunFor(0.1);
    EXPECT_EQ(network().PendingLoads(), 0u);
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"OnFullScreenVideoAdLoad", "OnFullScreenVideoCached",
                                        "OnFullScreenVideoCached(ad)"}));
    ASSERT_NE(listener->fullScreen, nullptr);
    EXPECT_NE(listener->fullScreen->GetMediationManager(), nullptr);
}

TEST_F(DemoAdNetworkTest, WithoutMainThreadDeliveryTheListenerIsCalledAtTheEvent) {
    InitNetwork();
    AdSdk::CreateAdLoader().LoadExpressBannerAd(AdRequest{}, listener, false);
    // Stops just before the answer is due, so that the next frame is the one that brings it.
    RunFor(script().loadSeconds - 0.02);
    EXPECT_TRUE(listener->events.empty());
    const long frameBefore = world->time().frameCount;
    RunFor(0.1);
    ASSERT_EQ(listener->events, std::vector<std::string>{"OnBannerAdLoad"});
    // With the answer due in the first of these frames, it came in that frame itself.
    EXPECT_EQ(listener->frames[0], frameBefore + 1);
}

TEST_F(DemoAdNetworkTest, WithoutMediationAdsHaveNoMediationManager) {
    InitNetwork(false);
    AdSdk::CreateAdLoader().LoadSplashAd(AdRequest{}, listener, 3500, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->splash, nullptr);
    EXPECT_EQ(listener->splash->GetMediationManager(), nullptr);
}

TEST_F(DemoAdNetworkTest, SplashTimesOutWhenTheLoadTakesLongerThanAllowed) {
    InitNetwork();
    script().loadSeconds = 2;
    // The limit is in milliseconds: 1000 runs out before the 2 s load, so the failure is there at
    // 1.1 s. The further run to 3.1 s passes the load's own end and shows that no second answer
    // follows.
    AdSdk::CreateAdLoader().LoadSplashAd(AdRequest{}, listener, 1000, true);
    RunFor(1.1);
    EXPECT_EQ(
        listener->events,
        std::vector<std::string>{"OnSplashLoadFail " + std::to_string(DemoAdNetwork::TimeoutCode)});
    RunFor(2);
    EXPECT_EQ(listener->events.size(), 1u);
}

TEST_F(DemoAdNetworkTest, EventsOfADisposedAdAreDropped) {
    InitNetwork();
    AdSdk::CreateAdLoader().LoadRewardVideoAd(AdRequest{}, listener, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->reward, nullptr);
    listener->reward->SetInteractionListener(listener, true);
    listener->reward->Show();
    // Drops the load events, so anything recorded from here on would come from the disposed ad.
    listener->events.clear();
    listener->reward->Dispose();  // its show event is still queued
    RunFor(script().videoSeconds + 0.5);
    EXPECT_TRUE(listener->events.empty());
    EXPECT_FALSE(Exists("DemoRewardVideoAd"));
}

TEST_F(DemoAdNetworkTest, AScriptChangeAppliesToLaterRequestsOnly) {
    InitNetwork();
    AdSdk::CreateAdLoader().LoadRewardVideoAd(AdRequest{}, listener, true);
    // Changed while the first request is still pending: that one keeps the result it was made with
    // and fills, the second gets no fill.
    script().rewardLoad = platform::DemoLoadResult::NoFill;
    AdSdk::CreateAdLoader().LoadRewardVideoAd(AdRequest{}, listener, true);
    RunFor(script().loadSeconds + 0.1);
    EXPECT_EQ(listener->events[0], "OnRewardVideoAdLoad");
    EXPECT_EQ(listener->events.back(), "OnError " + std::to_string(DemoAdNetwork::NoFillCode));
}

TEST_F(DemoAdNetworkTest, AdViewsStayAboveEverythingElseAndSurviveSceneChanges) {
    InitNetwork();
    AdSdk::CreateAdLoader().LoadSplashAd(AdRequest{}, listener, 0, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->splash, nullptr);
    listener->splash->Show();
    platform::GameObject* later = world->CreateObject("LaterPersistentObject");
    world->DontDestroyOnLoad(later);
    Step();
    const platform::Scene& persistent = world->persistentScene();
    // The splash must still be the last root although LaterPersistentObject joined the persistent
    // scene after it.
    EXPECT_EQ(persistent.Root(persistent.RootCount() - 1)->name(), "DemoSplashAd");
    world->CreateObject("SceneObject");
    world->SetSceneSource([](const std::string&) { return std::make_shared<EmptyScene>(); });
    ASSERT_TRUE(world->LoadScene("Next"));
    Step();
    EXPECT_FALSE(Exists("SceneObject"));
    EXPECT_TRUE(Exists("DemoSplashAd"));
}

}  // namespace
