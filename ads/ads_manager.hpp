#pragma once

#include <functional>
#include <memory>

#include "ads/reward_miss.hpp"
#include "core/singleton.hpp"
#include "platform/engine/function.hpp"

class VexaAds;

// The one door through which the game asks for ads: a splash at start-up, a banner when the
// play scene starts, a full-screen video after repeated wrong answers, a rewarded video for
// the offers. Every request returns at once; the ad shows later, when the network has loaded
// it. A load error is only logged, except that a rewarded request may ask to hear of it
// (its miss action).
//
// First asked for in the start-up scene, so it lives on a "(Singleton) AdsManager" object
// that survives the change to the play scene.
class AdsManager : public Singleton<AdsManager> {
    PLATFORM_COMPONENT(AdsManager, Singleton<AdsManager>)
  public:
    // Creates the bridge and configures and starts the network. Called once, by the
    // start-up scene when it is created; a second call drops the old bridge and its ads
    // without disposing them.
    void Init();
    // Each logs its line ("开屏广告", "Banner广告", "插屏广告"), then asks its unit for the ad.
    // Before Init every request, PlayRewardVideoAd included, writes its line and does nothing
    // else.
    void PlaySplashVideoAd();
    void PlayBannerVideoAd();
    void PlayFullScreenVideoAd();
    // Logs "观看广告", keeps `action` as the completion (replacing the one kept before) and
    // asks for a rewarded video. The completion kept when an event arrives is the one called:
    // true when the reward arrives, false when the video fails while playing; never on a
    // load error or a close without reward (see the miss action below). Always on the main thread,
    // in a later frame, never from inside this call. `action` may be empty.
    void PlayRewardVideoAd(platform::Function<void(bool)> action);
    // The same, with `onMiss` kept (replacing the one kept before) for a request that ends
    // without the reward and without a video error: no video could be loaded, or the viewer
    // closed it early. Main thread, a later frame. `onMiss` may be empty.
    void PlayRewardVideoAd(platform::Function<void(bool)> action, RewardMissAction onMiss);

    // True from the moment a rewarded video has loaded until the viewer closes it: while it
    // covers the game.
    bool IsRewardVideoOpen() const;
    // True from PlaySplashVideoAd until the splash has closed or failed to load or render:
    // while it may still come up over the start-up screen, or covers it. False before Init.
    bool IsSplashUnderway() const;
    // True while an ad that takes the whole screen (the splash, a full-screen video, a
    // rewarded video) has loaded and not yet closed: while it covers the game, or is about
    // to. On a phone such an ad may send the game to the background and back, which is
    // then the ad's doing, not the player's.
    bool IsFullScreenAdOpen() const;

    // The completion of the most recent PlayRewardVideoAd; may be empty.
    platform::Function<void(bool)> PlayAdsAction;
    // The miss action of the most recent PlayRewardVideoAd; may be empty.
    RewardMissAction PlayAdsMissAction;

    // The bridge, none before Init.
    const std::shared_ptr<VexaAds>& vexaAds() const { return _vexaAds; }

  private:
    std::shared_ptr<VexaAds> _vexaAds;
};
