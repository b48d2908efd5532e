#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ads/ad_listeners.hpp"

class VexaAds;

// The full-screen (interstitial) video after repeated wrong answers: loaded on demand and
// shown as soon as it has loaded. Its outcome does not reach the game. Listeners run on the
// main thread.
class VexaFullScreenAd {
  public:
    // The full-screen slot: 9 decimal digits, a build setting.
    static const std::string& AdsFullScreenId();

    // Disposes a held full-screen ad, then requests a new one; returns at once.
    static void LoadFullScreenVideoAd(const std::shared_ptr<VexaAds>& vexaAds);
    // Shows the held ad with its listeners registered; without one, the error line
    // "VexaM_Kiln 请先加载广告" and nothing else.
    static void ShowFullScreenVideoAd(const std::shared_ptr<VexaAds>& vexaAds);

    class FullScreenVideoAdListener : public platform::FullScreenVideoLoadListener {
      public:
        explicit FullScreenVideoAdListener(const std::shared_ptr<VexaAds>& vexaAds)
            : vexaAds(vexaAds) {}
        void OnError(int code, const std::string& message) override;
        void OnFullScreenVideoAdLoad(std::shared_ptr<platform::FullScreenVideoAd> ad) override;
        void OnFullScreenVideoCached() override;
        void OnFullScreenVideoCached(std::shared_ptr<platform::FullScreenVideoAd> ad) override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

    class FullScreenAdInteractionListener : public platform::FullScreenVideoInteractionListener {
      public:
        explicit FullScreenAdInteractionListener(const std::shared_ptr<VexaAds>& vexaAds)
            : vexaAds(vexaAds) {}
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnVideoError() override;
        void OnSkippedVideo() override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

  private:
    // The mediation report over the held full-screen ad.
    static void LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds);
};
