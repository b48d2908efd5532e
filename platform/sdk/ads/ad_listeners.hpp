#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class ExpressBannerAd;
class FullScreenVideoAd;
class RewardVideoAd;
class SplashAd;
struct AdEventMap;
struct RewardExtraInfo;

// The listener interfaces of the ad network: the answer to each load, what happens to each
// kind of ad once shown, and the download and event reports every ad makes. Each is held by
// shared_ptr; "callOnMainThread" at registration decides its delivery (see AdObject).

// The answer to a banner load.
class BannerLoadListener {
  public:
    virtual ~BannerLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnBannerAdLoad(std::shared_ptr<ExpressBannerAd> ad) = 0;
};

// The answer to a splash load: OnSplashLoadFail (also on the time-out), or
// OnSplashLoadSuccess followed by OnSplashRenderSuccess or OnSplashRenderFail.
class SplashLoadListener {
  public:
    virtual ~SplashLoadListener() = default;
    virtual void OnSplashLoadFail(int code, const std::string& message) = 0;
    virtual void OnSplashLoadSuccess(std::shared_ptr<SplashAd> ad) = 0;
    virtual void OnSplashRenderSuccess(std::shared_ptr<SplashAd> ad) = 0;
    virtual void OnSplashRenderFail(int code, const std::string& message) = 0;
};

// The answer to a full-screen video load: OnError, or OnFullScreenVideoAdLoad followed by
// the two cached callbacks.
class FullScreenVideoLoadListener {
  public:
    virtual ~FullScreenVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
    virtual void OnFullScreenVideoCached() = 0;
    virtual void OnFullScreenVideoCached(std::shared_ptr<FullScreenVideoAd> ad) = 0;
};

// The answer to a rewarded-video load: OnError, or OnRewardVideoAdLoad followed by the two
// cached callbacks once the video is ready to play.
class RewardVideoLoadListener {
  public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
    virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

// What happens to a banner once shown: rendered (size in density-independent units) or
// not, shown, tapped, closed after a dislike choice, removed.
class BannerInteractionListener {
  public:
    virtual ~BannerInteractionListener() = default;
    virtual void OnAdViewRenderSucc(float width, float height) = 0;
    virtual void OnAdViewRenderError(int code, const std::string& message) = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnAdRemoved() = 0;
};

// The dislike dialog of a banner (opened by its close mark): shown, cancelled, or a reason
// chosen (`index` 0-based in the dialog's list; `enforce`: the network will hide the ad
// whatever the app does).
class DislikeListener {
  public:
    virtual ~DislikeListener() = default;
    virtual void OnSelected(int index, const std::string& reason, bool enforce) = 0;
    virtual void OnCancel() = 0;
    virtual void OnShow() = 0;
};

// What happens to a splash ad on screen. Interaction types: for OnAdClicked 1 the call to
// action, 2 the card; for OnAdClose 1 the skip button, 2 closed by itself when its time ran
// out; 0 for the show callbacks.
class SplashInteractionListener {
  public:
    virtual ~SplashInteractionListener() = default;
    virtual void OnAdClicked(int type) = 0;
    virtual void OnAdDidShow(int type) = 0;
    virtual void OnAdWillShow(int type) = 0;
    virtual void OnAdClose(int type) = 0;
};

// What happens to a full-screen video on screen: shown, its call to action tapped, played
// to the end, closed early (OnSkippedVideo), failed while playing, and closed (last).
class FullScreenVideoInteractionListener {
  public:
    virtual ~FullScreenVideoInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnSkippedVideo() = 0;
};

// What happens to a rewarded video on screen. The network calls OnRewardArrived when the
// video has been watched to the end (`extraInfo` may be nullptr); OnVideoSkip when the
// player closes it early; OnVideoError when it cannot go on playing; OnAdClose last.
class RewardVideoInteractionListener {
  public:
    virtual ~RewardVideoInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoSkip() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardArrived(bool isRewardValid, int rewardType,
                                 const RewardExtraInfo* extraInfo) = 0;
};

// Progress of an advertised app's download and install, after the player tapped the ad's
// call to action. Sizes in bytes.
class AdDownloadListener {
  public:
    virtual ~AdDownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(std::int64_t totalBytes, std::int64_t currBytes,
                                  const std::string& fileName, const std::string& appName) = 0;
    virtual void OnDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes,
                                  const std::string& fileName, const std::string& appName) = 0;
    virtual void OnDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes,
                                  const std::string& fileName, const std::string& appName) = 0;
    virtual void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName,
                                    const std::string& appName) = 0;
    virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

// Generic ad events: one callback with the network's event code (1: the ad was shown) and
// its details; `map` may be nullptr.
class AdEventListener {
  public:
    virtual ~AdEventListener() = default;
    virtual void OnAdEvent(int code, const AdEventMap* map) = 0;
};

}  // namespace platform
