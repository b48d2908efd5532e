/*
 * Turns the steps of the pretend video into the events of a full-screen ad. The base view runs the
 * clock and calls these hooks, and the ad delivers each report to the app's listener.
 */
#include "platform/sdk/ads/demo/demo_full_screen_video_view.hpp"

#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/ads/full_screen_video_ad.hpp"

namespace platform {

// Bases are initialised before members, so the ad is read before its pointer moves into ad_.
DemoFullScreenVideoView::DemoFullScreenVideoView(std::shared_ptr<FullScreenVideoAd> ad)
    : DemoVideoView(*ad), ad_(std::move(ad)) {}

bool DemoFullScreenVideoView::FailsHalfway() const {
    return ad_->script().fullScreenVideoError;
}

void DemoFullScreenVideoView::VideoFailed() {
    ad_->ReportVideoError();
}

void DemoFullScreenVideoView::VideoEnded() {
    ad_->ReportComplete();
}

// Skipped goes out ahead of close, and only while the video still plays.
void DemoFullScreenVideoView::CloseTapped(Phase phase) {
    if (phase == Phase::Playing) ad_->ReportSkipped();
    ad_->ReportClose();
}

void DemoFullScreenVideoView::CallToActionTapped() {
    ad_->ReportBarClick();
}

std::string DemoFullScreenVideoView::EndMessage() const {
    return phase() == Phase::Failed ? Say({"The video could not be played", "视频无法播放"})
                                    : Say({"Thanks for watching!", "感谢观看！"});
}

}  // namespace platform
