#pragma once

#include <string>

#include "platform/engine/ref.hpp"
#include "platform/sdk/ads/demo/demo_ad_view.hpp"

namespace platform {

class AdObject;
class DemoAdButton;
struct DemoProduct;

// A video ad on screen (full-screen and rewarded share it): a pretend video with a
// countdown ("DemoAdCountdown"), a call to action ("DemoAdCtaButton") and a close button
// ("DemoAdCloseButton", there from the start). When the countdown runs out the video has
// ended and an end card shows; a scripted error stops it halfway. What each step reports
// is the kind's (the hooks below).
class DemoVideoView : public DemoAdView {
    PLATFORM_COMPONENT(DemoVideoView, DemoAdView)
  public:
    enum class Phase { Playing, Failed, Ended };

    void Awake() override;
    void Update() override;
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override { return ScreenInWorld(); }
    std::optional<std::string> ShownText() const override;

    Phase phase() const { return phase_; }
    float remainingSeconds() const;

  protected:
    explicit DemoVideoView(const AdObject& ad);

    // The video stops with an error halfway.
    virtual bool FailsHalfway() const = 0;
    // The viewer closes the video halfway (as if tapping close).
    virtual bool ClosesHalfway() const { return false; }
    virtual void VideoFailed() = 0;
    virtual void VideoEnded() = 0;
    // The close button was tapped in `phase`; the view closes right after.
    virtual void CloseTapped(Phase phase) = 0;
    virtual void CallToActionTapped() = 0;
    // The line on the end card.
    virtual std::string EndMessage() const = 0;

    // Plays the video again from the start.
    void Restart();
    const DemoProduct& product() const { return *product_; }

  private:
    void Close();
    void RefreshCountdown();

    const DemoProduct* product_;  // the catalogue's, which lives for the whole run
    float videoSeconds_;
    float elapsed_ = 0;
    Phase phase_ = Phase::Playing;
    Ref<DemoAdButton> countdown_;
};

}  // namespace platform
