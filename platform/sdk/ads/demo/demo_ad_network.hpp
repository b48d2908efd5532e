#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/function.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/sdk/ads/ad_event_queue.hpp"
#include "platform/sdk/ads/ad_format.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_request.hpp"
#include "platform/sdk/ads/ad_sdk_config.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/ads/mediation_manager.hpp"

namespace platform {

class World;

// The demo ad network of one world: what AdSdk and AdLoader talk to. It answers load
// requests after DemoAdScript::loadSeconds of real time (the script copied at the request),
// with an ad or an error, and keeps the ads' views on top of the game. Reach it through
// Of(world); tests read what it was given (config, requests).
//
// The start callback runs on a thread of its own, as on a real network; the thread is
// joined at the start of the next frame (and when the world ends), so one frame after
// Start the callback has run. A web build without threads has no such thread: there the
// callback runs on the main thread at the start of the next frame instead.
class DemoAdNetwork : public WorldSystem {
  public:
    DemoAdNetwork() = default;
    ~DemoAdNetwork() override;
    DemoAdNetwork(const DemoAdNetwork&) = delete;
    DemoAdNetwork& operator=(const DemoAdNetwork&) = delete;

    // The world's network, connected to the world's AdMainThreadDispatcher.
    static DemoAdNetwork& Of(World& world);

    void Init(const AdSdkConfig& config);
    void Start(platform::Function<void(bool success, const std::string& message)> callback);
    // The configuration given to Init; nullopt before Init.
    const std::optional<AdSdkConfig>& config() const { return config_; }
    bool started() const { return started_; }

    void LoadRewardVideo(const AdRequest& request,
                         std::shared_ptr<RewardVideoLoadListener> listener, bool callOnMainThread);
    void LoadFullScreenVideo(const AdRequest& request,
                             std::shared_ptr<FullScreenVideoLoadListener> listener,
                             bool callOnMainThread);
    // Fails with a time-out when the load takes longer than `timeoutMs` (0: no time-out).
    void LoadSplash(const AdRequest& request, std::shared_ptr<SplashLoadListener> listener,
                    int timeoutMs, bool callOnMainThread);
    void LoadExpressBanner(const AdRequest& request, std::shared_ptr<BannerLoadListener> listener,
                           bool callOnMainThread);

    struct RequestRecord {
        AdFormat format;
        AdRequest request;
        int timeoutMs = 0;
        bool callOnMainThread = true;
    };
    // Every load request, oldest first.
    const std::vector<RequestRecord>& requests() const { return requests_; }
    // Load requests not answered yet.
    std::size_t PendingLoads() const { return pending_.size(); }

    // Keeps `root` (an ad's view) drawn above everything else while it lives.
    void KeepOnTop(GameObject* root);
    // Takes `root`, kept on top so far, down under the game (World::DrawUnderScenes): for an
    // ad docked beside the game's area, which the game's modal dimming covers. Fingers over
    // it still do not reach the game's controls.
    void DockUnderGame(GameObject* root);
    // True when an ad on screen lies over the world point: the game's own controls may use
    // it to ignore taps meant for the ad (the ads do not consume pointer events).
    bool Covers(Vec2 worldPoint) const;
    // True when an ad drawn above `below` (a root kept on top, or docked under the game:
    // every ad kept on top is above it) lies over the world point: an ad takes no tap that
    // lands on another ad over it.
    bool CoveredAbove(const GameObject* below, Vec2 worldPoint) const;

    // Banners dock in a band at the bottom of the screen that the game is laid out above
    // (World::SetBottomBand), no higher than the banner at the game's width: a wide window
    // has a banner as wide as the game, not as the window. The band is kept from the banner
    // request on, so nothing moves when the banner appears, and let go when the load fails or
    // the banner leaves the screen with no other banner on its way.
    void BannerClosed();

    // Error codes of the demo's answers.
    static constexpr int NoFillCode = 20001;
    static constexpr int RequestErrorCode = 40000;
    static constexpr int NotInitialisedCode = 40029;
    static constexpr int TimeoutCode = 23;
    static constexpr int RenderErrorCode = 107;

    void FrameStarted(World& world) override;
    void BeforeUpdate(World& world) override;
    void AfterLateUpdate(World& world) override;

  private:
    struct PendingLoad {
        float remaining;
        platform::Function<void()> answer;
    };

    // Calls `call` through the main-thread queue or at once.
    void Answer(bool callOnMainThread, platform::Function<void()> call);
    // Records the request; returns the script to answer it with.
    DemoAdScript Record(AdFormat format, const AdRequest& request, int timeoutMs,
                        bool callOnMainThread);
    // The mediation records an ad of this request gets; nullopt without mediation.
    std::optional<MediationManager> MediationFor(const DemoAdScript& script,
                                                 const AdRequest& request, AdFormat format);
    // The error a load gets before any ad is made, if it gets one.
    std::optional<std::pair<int, std::string>> LoadError(const DemoAdScript& script,
                                                         AdFormat format) const;
    void JoinStartThread();

    std::weak_ptr<AdEventQueue> queue_;
    std::optional<AdSdkConfig> config_;
    bool started_ = false;
    std::vector<RequestRecord> requests_;
    std::vector<PendingLoad> pending_;
    bool BannerOnScreen() const;
    bool IsDocked(const GameObject* root) const;
    // Keeps the world's bottom band for a banner of that size, in density-independent units
    // (0 high: none; 0 wide: the band is as high as asked), fitted to the screen from frame to
    // frame (FitBannerBand).
    void SetBannerBand(float heightDp, float widthDp = 0);
    void FitBannerBand();
    // The band's height for the kept banner on the screen now: the banner's own, or less
    // where the game's column above the band is narrower than the banner, so that the banner,
    // in its shape, is as wide as the column.
    float ColumnBandDp() const;

    World* world_ = nullptr;
    Vec2 bannerDp_;  // the banner size the band is kept for: x wide, y high
    std::vector<Ref<GameObject>> overlays_;
    std::vector<Ref<GameObject>> docked_;  // of overlays_, the ones under the game
    int bannerLoads_ = 0;                  // banner requests not answered yet
    int adsMade_ = 0;
    std::thread startThread_;
    platform::Function<void()> startOnNextFrame_;
};

}  // namespace platform
