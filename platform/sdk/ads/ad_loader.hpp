#pragma once

#include <memory>

#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_request.hpp"

namespace platform {

// Loads ads for requests (AdSdk::CreateAdLoader). Every load returns at once; its answer
// comes later through the listener, which the network holds until then. With
// callOnMainThread the listener is called from the world's AdMainThreadDispatcher.
class AdLoader {
  public:
    void LoadRewardVideoAd(const AdRequest& request,
                           std::shared_ptr<RewardVideoLoadListener> listener,
                           bool callOnMainThread) const;
    void LoadFullScreenVideoAd(const AdRequest& request,
                               std::shared_ptr<FullScreenVideoLoadListener> listener,
                               bool callOnMainThread) const;
    // The load fails when no ad has loaded after `timeoutMs` milliseconds.
    void LoadSplashAd(const AdRequest& request, std::shared_ptr<SplashLoadListener> listener,
                      int timeoutMs, bool callOnMainThread) const;
    void LoadExpressBannerAd(const AdRequest& request, std::shared_ptr<BannerLoadListener> listener,
                             bool callOnMainThread) const;
};

}  // namespace platform
