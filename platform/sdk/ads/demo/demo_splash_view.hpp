#pragma once

#include <memory>

#include "platform/engine/ref.hpp"
#include "platform/sdk/ads/demo/demo_ad_view.hpp"

namespace platform {

class SplashAd;
class DemoAdButton;

// The demo splash on screen: a full-screen card with a product, a call to action
// ("DemoAdCtaButton") and a skip button with a countdown ("DemoAdSkipButton"). It closes by
// itself after DemoAdScript::splashSeconds (close type 2) or when skipped (type 1).
class DemoSplashView : public DemoAdView {
    PLATFORM_COMPONENT(DemoSplashView, DemoAdView)
  public:
    explicit DemoSplashView(std::shared_ptr<SplashAd> ad) : ad_(std::move(ad)) {}

    void Awake() override;
    void Update() override;
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override { return ScreenInWorld(); }
    std::optional<std::string> ShownText() const override;

    // Seconds until it closes by itself.
    float remainingSeconds() const;

  private:
    void Close(int type);
    std::string SkipLabel() const;

    std::shared_ptr<SplashAd> ad_;
    Ref<DemoAdButton> skip_;
    float elapsed_ = 0;
};

}  // namespace platform
