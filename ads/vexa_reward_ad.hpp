#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/reward_miss.hpp"
#include "platform/engine/function.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/play_again_controller.hpp"

class VexaAds;

// Loads and shows a rewarded video and reports its outcome: the completion gets true when
// the reward arrives (whatever the verification flag says) and false when the video fails
// while playing; nothing on a load error or a close without the reward, which reach the
// optional miss action instead. It shows as soon as the ad has loaded. Every listener runs on the
// main thread, from the network's per-frame dispatch, so the completion always comes in a later
// frame than the request.
class VexaRewardAd {
  public:
    // The rewarded slot every request uses: 9 decimal digits, a build setting.
    static const std::string& AdsPuBuLiuId();
    // A second rewarded slot; no request uses it.
    static const std::string& AdsRewardId();

    // The network's code for "no ad to fill this slot": an everyday answer, logged as a
    // warning; every other load error is an error.
    static constexpr int NoFillCode = 20001;

    // Disposes a held rewarded ad, then requests a new one; returns at once. `callback` and
    // `onMiss` may be empty.
    static void LoadReward(const std::shared_ptr<VexaAds>& vexaAds,
                           platform::Function<void(bool)> callback, RewardMissAction onMiss = {});
    // Shows the held ad with the listeners registered; without one, the error line
    // "VexaM_Kiln 请先加载广告" and nothing else.
    static void ShowReward(const std::shared_ptr<VexaAds>& vexaAds,
                           platform::Function<void(bool)> action, RewardMissAction onMiss = {});

    // The load listener: stores the loaded ad and shows it; a load error is a miss
    // (Unavailable).
    class RewardVideoAdListener : public platform::RewardVideoLoadListener {
      public:
        RewardVideoAdListener(const std::shared_ptr<VexaAds>& vexaAds,
                              platform::Function<void(bool)> action, RewardMissAction onMiss = {})
            : _vexaAds(vexaAds), _action(std::move(action)), _onMiss(std::move(onMiss)) {}
        void OnError(int code, const std::string& message) override;
        void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override;
        void OnRewardVideoCached() override;
        void OnRewardVideoCached(std::shared_ptr<platform::RewardVideoAd> ad) override;

      private:
        std::weak_ptr<VexaAds> _vexaAds;
        platform::Function<void(bool)> _action;
        RewardMissAction _onMiss;
    };

    // The first ad's events: the reward and the video error reach the completion; the close
    // releases the held ad, and is a miss (ClosedEarly) when neither came before it.
    class RewardAdInteractionListener : public platform::RewardVideoInteractionListener {
      public:
        RewardAdInteractionListener(const std::shared_ptr<VexaAds>& vexaAds,
                                    platform::Function<void(bool)> action,
                                    RewardMissAction onMiss = {})
            : _vexaAds(vexaAds), _action(std::move(action)), _onMiss(std::move(onMiss)) {}
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnVideoSkip() override;
        void OnVideoError() override;
        void OnRewardArrived(bool isRewardValid, int rewardType,
                             const platform::RewardExtraInfo* extraInfo) override;

      private:
        std::weak_ptr<VexaAds> _vexaAds;
        platform::Function<void(bool)> _action;
        RewardMissAction _onMiss;
        bool answered_ = false;  // the reward or a video error has reached the completion
    };

    // The play-again video's events: logged only; a second ad pays nothing.
    class RewardAgainAdInteractionListener : public platform::RewardVideoInteractionListener {
      public:
        explicit RewardAgainAdInteractionListener(const std::shared_ptr<VexaAds>& vexaAds)
            : _vexaAds(vexaAds) {}
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnVideoSkip() override;
        void OnVideoError() override;
        void OnRewardArrived(bool isRewardValid, int rewardType,
                             const platform::RewardExtraInfo* extraInfo) override;

      private:
        // "Callback --> 第 " + the play-again ordinal + `ending`.
        std::string AgainLine(const char* ending) const;
        std::weak_ptr<VexaAds> _vexaAds;
    };

    // Always lets a further ad follow, naming "金币" and "<count>个" as its reward.
    class RewardAdPlayAgainController : public platform::PlayAgainController {
      public:
        explicit RewardAdPlayAgainController(const std::shared_ptr<VexaAds>& vexaAds)
            : _vexaAds(vexaAds) {}
        void GetPlayAgainCondition(
            int nextPlayAgainCount,
            platform::Function<void(const platform::PlayAgainAnswer&)> callback) override;

      private:
        std::weak_ptr<VexaAds> _vexaAds;
    };

  private:
    // The mediation report over the held rewarded ad.
    static void LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds);
};
