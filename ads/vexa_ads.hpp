#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/function.hpp"
#include "platform/sdk/ads/ad_privacy_config.hpp"
#include "platform/sdk/ads/express_banner_ad.hpp"
#include "platform/sdk/ads/full_screen_video_ad.hpp"
#include "platform/sdk/ads/mediation_config.hpp"
#include "platform/sdk/ads/reward_video_ad.hpp"
#include "platform/sdk/ads/splash_ad.hpp"

// The bridge to the ad network: configures and starts it once (Init) and holds the loaded
// ad of each format, at most one each. Owned by AdsManager through a shared_ptr; the
// format units' listeners keep it weakly (the ads hold their listeners, the bridge holds the
// ads), so a listener that outlives its bridge (after a second AdsManager::Init) only logs,
// and, with no main thread to compare against, logs as off the main thread.
class VexaAds : public std::enable_shared_from_this<VexaAds> {
  public:
    VexaAds();

    // The ad app id handed to the network: 7 decimal digits, a build setting.
    const std::string AppId;

    // The loaded ad of each format, none until its listener stores one; held, shown and
    // released by VexaRewardAd, VexaExpressBannerAd, VexaFullScreenAd and VexaBUSplashAd.
    std::shared_ptr<platform::RewardVideoAd> rewardAd;
    std::shared_ptr<platform::ExpressBannerAd> expressBannerAd;
    std::shared_ptr<platform::FullScreenVideoAd> fullScreenVideoAd;
    std::shared_ptr<platform::SplashAd> splashAd;
    // True from a splash request until that splash closes or its load or render fails: while
    // a splash may still come over the screen or is on it.
    bool splashUnderway = false;

    // The thread that runs the game, recorded by Init; listeners compare against it.
    std::thread::id MainThreadId;
    // The play-again ordinal the logs show; nothing assigns it, so it stays 0.
    std::int32_t MNowPlayAgainCount = 0;
    // The next play-again count the network announced.
    std::int32_t MNextPlayAgainCount = 0;
    bool _useMediation = true;

    // Configures and starts the network; returns without waiting for the start. Runs on the
    // main thread.
    void Init();
    platform::AdPrivacyConfig GetPrivacyConfiguration() const;
    platform::MediationConfig GetMediationConfig() const;
    // The network's start callback, on a thread of the network's: one log line, nothing else.
    static void SdkInitCallback(bool success, const std::string& message);

    // Each calls its unit's load with this bridge.
    void LoadRewardAd(platform::Function<void(bool)> action);
    void LoadExpressBannerAd();
    void LoadFullScreenAd();
    void LoadBUSplashAd();

    // True on the thread that ran Init.
    bool IsMainThread() const { return std::this_thread::get_id() == MainThreadId; }

  private:
    // This bridge as the units take it; nullptr (after an error line) when it is not owned
    // by a shared_ptr.
    std::shared_ptr<VexaAds> Self();
};
