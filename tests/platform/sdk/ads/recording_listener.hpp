/*
 * Turns ad callbacks into one flat list of strings that a test can compare in order. An override
 * builds its text from its own name, plus an argument where that tells outcomes apart, and passes
 * it to Add, which stores it with a frame number and the calling thread. Callbacks whose ad is
 * kept store it before reporting, so the pointer is already set when the event appears. Arguments
 * left out of the text are dropped and cannot be checked afterwards.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/express_banner_ad.hpp"
#include "platform/sdk/ads/full_screen_video_ad.hpp"
#include "platform/sdk/ads/play_again_controller.hpp"
#include "platform/sdk/ads/reward_video_ad.hpp"
#include "platform/sdk/ads/splash_ad.hpp"

// Every listener interface of the ad network at once: records each call by name (with the
// interesting argument) and keeps the ads it is handed.
class RecordingListener : public platform::RewardVideoLoadListener,
                          public platform::RewardVideoInteractionListener,
                          public platform::PlayAgainController,
                          public platform::FullScreenVideoLoadListener,
                          public platform::FullScreenVideoInteractionListener,
                          public platform::SplashLoadListener,
                          public platform::SplashInteractionListener,
                          public platform::BannerLoadListener,
                          public platform::BannerInteractionListener,
                          public platform::DislikeListener,
                          public platform::AdDownloadListener,
                          public platform::AdEventListener {
  public:
    // Add appends to this and to frames together, so events[i] happened in frame frames[i]. A test
    // that clears one list has to clear the other as well, or the indexes no longer match.
    std::vector<std::string> events;
    std::vector<long> frames;  // the frame of each event, when a frame clock is given
    // Called once per event, while the callback is running. When it is empty, Add stores 0
    // instead, which keeps both lists the same length.
    platform::Function<long()> frameClock;
    // Null until OnRewardVideoAdLoad delivers an ad. A second load replaces the pointer, giving up
    // this listener's share of the earlier ad without calling Dispose on it.
    std::shared_ptr<platform::RewardVideoAd> reward;
    std::shared_ptr<platform::FullScreenVideoAd> fullScreen;
    std::shared_ptr<platform::SplashAd> splash;
    std::shared_ptr<platform::ExpressBannerAd> banner;
    // Belongs to the newest event only. Before the first event it is a default id, which equals
    // the id of no running thread.
    std::thread::id lastThread;
    // What the play-again question answers; nothing when empty.
    platform::Function<platform::PlayAgainAnswer(int)> playAgainAnswer;

    // The ads it holds hold it in turn once it is registered on them: disposing them breaks
    // the cycle at the end of a test.
    void DisposeAds() {
        // The common AdObject base lets one loop handle four ad types. Ads that were not delivered
        // are null and skipped. The shared pointers are not reset, so the members still refer to
        // the disposed ads afterwards.
        for (platform::AdObject* ad : std::initializer_list<platform::AdObject*>{
                 reward.get(), fullScreen.get(), splash.get(), banner.get()})
            if (ad) ad->Dispose();
    }

    // The overrides all report through here. Nothing is locked, so callbacks from different
    // threads must not overlap.
    void Add(std::string event) {
        events.push_back(std::move(event));
        frames.push_back(frameClock ? frameClock() : 0);
        lastThread = std::this_thread::get_id();
    }

    // One override answers for each base that declares this signature, so the text does not tell
    // which kind of ad failed. Code 20 gives "OnError 20"; the message is dropped.
    void OnError(int code, const std::string&) override { Add("OnError " + std::to_string(code)); }
    void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override {
        reward = std::move(ad);
        Add("OnRewardVideoAdLoad");
    }
    void OnRewardVideoCached() override { Add("OnRewardVideoCached"); }
    // The "(ad)" suffix separates this overload from the one without arguments. The ad is not
    // stored: reward keeps what the load callback delivered.
    void OnRewardVideoCached(std::shared_ptr<platform::RewardVideoAd>) override {
        Add("OnRewardVideoCached(ad)");
    }
    void OnAdShow() override { Add("OnAdShow"); }
    void OnAdVideoBarClick() override { Add("OnAdVideoBarClick"); }
    void OnAdClose() override { Add("OnAdClose"); }
    void OnVideoComplete() override { Add("OnVideoComplete"); }
    void OnVideoSkip() override { Add("OnVideoSkip"); }
    void OnVideoError() override { Add("OnVideoError"); }
    void OnRewardArrived(bool valid, int, const platform::RewardExtraInfo*) override {
        Add(std::string("OnRewardArrived ") + (valid ? "valid" : "invalid"));
    }
    void GetPlayAgainCondition(
        int next, platform::Function<void(const platform::PlayAgainAnswer&)> callback) override {
        // Recorded before the answer is given, so events set off by the callback come later in the
        // list.
        Add("GetPlayAgainCondition " + std::to_string(next));
        // Answers within the same call, and only when both functions are set. Without
        // playAgainAnswer the question stays recorded but unanswered.
        if (playAgainAnswer && callback) callback(playAgainAnswer(next));
    }
    void OnFullScreenVideoAdLoad(std::shared_ptr<platform::FullScreenVideoAd> ad) override {
        fullScreen = std::move(ad);
        Add("OnFullScreenVideoAdLoad");
    }
    void OnFullScreenVideoCached() override { Add("OnFullScreenVideoCached"); }
    void OnFullScreenVideoCached(std::shared_ptr<platform::FullScreenVideoAd>) override {
        Add("OnFullScreenVideoCached(ad)");
    }
    void OnSkippedVideo() override { Add("OnSkippedVideo"); }
    void OnSplashLoadFail(int code, const std::string&) override {
        Add("OnSplashLoadFail " + std::to_string(code));
    }
    // Does not keep the ad: splash stays null until OnSplashRenderSuccess, so a test has to wait
    // for that event before using it.
    void OnSplashLoadSuccess(std::shared_ptr<platform::SplashAd>) override {
        Add("OnSplashLoadSuccess");
    }
    void OnSplashRenderSuccess(std::shared_ptr<platform::SplashAd> ad) override {
        splash = std::move(ad);
        Add("OnSplashRenderSuccess");
    }
    void OnSplashRenderFail(int, const std::string&) override { Add("OnSplashRenderFail"); }
    void OnAdClicked(int type) override { Add("OnAdClicked " + std::to_string(type)); }
    void OnAdDidShow(int) override { Add("OnAdDidShow"); }
    void OnAdWillShow(int) override { Add("OnAdWillShow"); }
    // The number separates this from the overload without arguments: type 1 is recorded as
    // "OnAdClose 1", the other as plain "OnAdClose". OnAdClicked works the same way.
    void OnAdClose(int type) override { Add("OnAdClose " + std::to_string(type)); }
    void OnBannerAdLoad(std::shared_ptr<platform::ExpressBannerAd> ad) override {
        banner = std::move(ad);
        Add("OnBannerAdLoad");
    }
    void OnAdViewRenderSucc(float, float) override { Add("OnAdViewRenderSucc"); }
    void OnAdViewRenderError(int, const std::string&) override { Add("OnAdViewRenderError"); }
    void OnAdClicked() override { Add("OnAdClicked"); }
    void OnAdRemoved() override { Add("OnAdRemoved"); }
    void OnSelected(int index, const std::string&, bool) override {
        Add("OnSelected " + std::to_string(index));
    }
    void OnCancel() override { Add("OnCancel"); }
    void OnShow() override { Add("OnShow"); }
    void OnIdle() override { Add("OnIdle"); }
    // The download callbacks record only that they happened; sizes and names are ignored.
    void OnDownloadActive(std::int64_t, std::int64_t, const std::string&,
                          const std::string&) override {
        Add("OnDownloadActive");
    }
    void OnDownloadPaused(std::int64_t, std::int64_t, const std::string&,
                          const std::string&) override {
        Add("OnDownloadPaused");
    }
    void OnDownloadFailed(std::int64_t, std::int64_t, const std::string&,
                          const std::string&) override {
        Add("OnDownloadFailed");
    }
    void OnDownloadFinished(std::int64_t, const std::string&, const std::string&) override {
        Add("OnDownloadFinished");
    }
    void OnInstalled(const std::string&, const std::string&) override { Add("OnInstalled"); }
    void OnAdEvent(int code, const platform::AdEventMap*) override {
        Add("OnAdEvent " + std::to_string(code));
    }
};
