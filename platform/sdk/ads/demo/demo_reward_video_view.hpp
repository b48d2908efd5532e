#pragma once

#include <memory>
#include <optional>

#include "platform/engine/ref.hpp"
#include "platform/sdk/ads/demo/demo_video_view.hpp"
#include "platform/sdk/ads/play_again_answer.hpp"

namespace platform {

class RewardVideoAd;
class DemoAdButton;

// The demo rewarded video on screen. Watched to the end it pays (the reward event,
// DemoAdScript::rewardReports times). Then, when the script turns the feature on and the
// app's play-again controller allows it, the end card offers one more video
// ("DemoAdPlayAgainAccept" / "DemoAdPlayAgainDecline"); that video's events go to the
// again listener. Closing before the end counts as skipped and pays nothing.
class DemoRewardVideoView : public DemoVideoView {
    PLATFORM_COMPONENT(DemoRewardVideoView, DemoVideoView)
  public:
    explicit DemoRewardVideoView(std::shared_ptr<RewardVideoAd> ad);

    void Update() override;
    void Draw(DrawList& list) override;

    // True while the repeat video (after an accepted offer) plays or has played.
    bool playingAgain() const { return again_; }
    bool offerShown() const { return offer_.has_value(); }

  protected:
    bool FailsHalfway() const override;
    bool ClosesHalfway() const override;
    void VideoFailed() override;
    void VideoEnded() override;
    void CloseTapped(Phase phase) override;
    void CallToActionTapped() override;
    std::string EndMessage() const override;

  private:
    void ShowOffer(const PlayAgainAnswer& answer);
    void AnswerOffer(bool accept);

    std::shared_ptr<RewardVideoAd> ad_;
    bool again_ = false;
    std::optional<PlayAgainAnswer> offer_;
    float offerSeconds_ = 0;  // how long the offer has been up
    Ref<DemoAdButton> accept_;
    Ref<DemoAdButton> decline_;
};

}  // namespace platform
