#pragma once

#include <memory>
#include <string>

#include "platform/engine/screen_info.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"

class VexaAds;

// The express banner across the full width of the screen: sized from the screen's physical
// width, shown at a fixed position as soon as it has loaded, its content rotating every
// 30 s. It stays until the player dismisses it through the dislike dialog or a new request
// replaces it. Nothing of it reaches the game. Listeners run on the main thread.
class VexaExpressBannerAd {
  public:
    // The banner slot every request uses: 9 decimal digits, a build setting.
    static const std::string& AdsPuBuLiuBannerId();
    // A second banner slot; no request uses it.
    static const std::string& AdsBannerId();
    // Content rotation period, milliseconds.
    static constexpr int SlideIntervalMs = 30000;
    // Where the banner shows, in the network's screen coordinates.
    static constexpr float ShowX = 0;
    static constexpr float ShowY = 500;

    // The banner's size in density-independent units: as wide as the screen, 60 : 250.
    struct Size {
        int w;
        int h;
    };
    static Size SizeFor(const platform::ScreenInfo& screen);

    // Disposes a held banner, logs its size line, then requests a new banner; returns at once.
    static void LoadExpressBannerAd(const std::shared_ptr<VexaAds>& vexaAds);
    // Shows the held banner with its listeners; without one, the error line
    // "VexaM_Kiln 请先加载广告" and nothing else.
    static void ShowExpressBannerAd(const std::shared_ptr<VexaAds>& vexaAds);

    class ExpressBannerAdListener : public platform::BannerLoadListener {
      public:
        // Writes "ExpressBannerAdListener" when made on the main thread.
        explicit ExpressBannerAdListener(const std::shared_ptr<VexaAds>& vexaAds);
        void OnError(int code, const std::string& message) override;
        void OnBannerAdLoad(std::shared_ptr<platform::ExpressBannerAd> ad) override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

    class ExpressBannerInteractionListener : public platform::BannerInteractionListener {
      public:
        explicit ExpressBannerInteractionListener(const std::shared_ptr<VexaAds>& vexaAds)
            : vexaAds(vexaAds) {}
        void OnAdViewRenderSucc(float width, float height) override;
        void OnAdViewRenderError(int code, const std::string& message) override;
        void OnAdShow() override;
        // Reports a dislike event with a test text for the held banner.
        void OnAdClicked() override;
        void OnAdClose() override;
        void OnAdRemoved() override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

    class ExpressAdDislikeCallback : public platform::DislikeListener {
      public:
        explicit ExpressAdDislikeCallback(const std::shared_ptr<VexaAds>& vexaAds)
            : vexaAds(vexaAds) {}
        // Releases the held banner.
        void OnSelected(int index, const std::string& reason, bool enforce) override;
        void OnCancel() override;
        void OnShow() override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

  private:
    // The mediation report over the held banner.
    static void LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds);
};
