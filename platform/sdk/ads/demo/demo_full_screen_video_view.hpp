#pragma once

#include <memory>

#include "platform/sdk/ads/demo/demo_video_view.hpp"

namespace platform {

class FullScreenVideoAd;

// The demo full-screen video on screen. Closing it before the end counts as skipped.
class DemoFullScreenVideoView : public DemoVideoView {
    PLATFORM_COMPONENT(DemoFullScreenVideoView, DemoVideoView)
  public:
    explicit DemoFullScreenVideoView(std::shared_ptr<FullScreenVideoAd> ad);

  protected:
    bool FailsHalfway() const override;
    void VideoFailed() override;
    void VideoEnded() override;
    void CloseTapped(Phase phase) override;
    void CallToActionTapped() override;
    std::string EndMessage() const override;

  private:
    std::shared_ptr<FullScreenVideoAd> ad_;
};

}  // namespace platform
