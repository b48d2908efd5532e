#pragma once

#include <memory>
#include <string>

#include "platform/engine/screen_info.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"

class VexaAds;

// The full-screen splash ad of the start-up scene: requested once, sized to the whole
// screen, shown as soon as it has rendered, drawn by the network over the game until it
// closes. Nothing of it reaches the game. Listeners run on the main thread.
class VexaBUSplashAd {
  public:
    // The splash slot: 9 decimal digits, a build setting.
    static const std::string& AdsBUSplashId();
    // How long the network may take to load the splash.
    static constexpr int LoadTimeoutMs = 3500;

    // Disposes a held splash, then requests a new one sized to the screen; returns at once.
    static void LoadAndShowSplashAd(const std::shared_ptr<VexaAds>& vexaAds);
    // Logs "VexaM_Kiln SetSplashInteractionListener Invoke", then shows the held splash with
    // its listeners registered (nothing more without one).
    static void ShowSplashAd(const std::shared_ptr<VexaAds>& vexaAds);

    // The display density factor (dots per inch / 160; 1 when the screen reports none).
    static float DensityOf(const platform::ScreenInfo& screen);

    class SplashAdListener : public platform::SplashLoadListener {
      public:
        explicit SplashAdListener(const std::shared_ptr<VexaAds>& vexaAds) : vexaAds(vexaAds) {}
        void OnSplashLoadFail(int code, const std::string& message) override;
        void OnSplashLoadSuccess(std::shared_ptr<platform::SplashAd> ad) override;
        void OnSplashRenderSuccess(std::shared_ptr<platform::SplashAd> ad) override;
        void OnSplashRenderFail(int code, const std::string& message) override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

    class SplashAdInteractionListener : public platform::SplashInteractionListener {
      public:
        explicit SplashAdInteractionListener(const std::shared_ptr<VexaAds>& vexaAds)
            : vexaAds(vexaAds) {}
        void OnAdClicked(int type) override;
        void OnAdDidShow(int type) override;
        void OnAdWillShow(int type) override;
        void OnAdClose(int type) override;

      private:
        std::weak_ptr<VexaAds> vexaAds;
    };

  private:
    // The mediation report over the held splash.
    static void LogMediationInfo(const std::shared_ptr<VexaAds>& vexaAds);
    // Disposes and clears the held splash, if any.
    static void Release(const std::shared_ptr<VexaAds>& vexaAds);
    // The splash is over (closed, or it will never show): the start-up screen may take taps.
    static void Settle(const std::shared_ptr<VexaAds>& vexaAds);
};
