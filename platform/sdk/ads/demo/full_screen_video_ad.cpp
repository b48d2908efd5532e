/*
 * Puts the full-screen video on screen and translates its view's reports into listener calls. Show
 * creates the view and announces it; later events start in the view and leave through the one
 * interaction slot.
 */
#include "platform/sdk/ads/full_screen_video_ad.hpp"

#include "platform/sdk/ads/demo/demo_full_screen_video_view.hpp"

namespace platform {

void FullScreenVideoAd::SetInteractionListener(
    std::shared_ptr<FullScreenVideoInteractionListener> listener, bool callOnMainThread) {
    // A disposed ad takes no new listener, so it does not hold on to one again after forgetting
    // it.
    if (!IsDisposed()) interaction_ = {std::move(listener), callOnMainThread};
}

void FullScreenVideoAd::Show() {
    GameObject* root = BeginShow("DemoFullScreenVideoAd");
    // Without a root object there is no view, and no show event either.
    if (!root) return;
    root->AddComponent<DemoFullScreenVideoView>(
        std::static_pointer_cast<FullScreenVideoAd>(shared_from_this()));
    ReportShow();
    ReportShownEvent();
}

void FullScreenVideoAd::ReportShow() {
    Deliver(interaction_, [](FullScreenVideoInteractionListener& l) { l.OnAdShow(); });
}

// The listener's click event is issued before the call to action is reported.
void FullScreenVideoAd::ReportBarClick() {
    Deliver(interaction_, [](FullScreenVideoInteractionListener& l) { l.OnAdVideoBarClick(); });
    ReportCallToAction();
}

void FullScreenVideoAd::ReportComplete() {
    Deliver(interaction_, [](FullScreenVideoInteractionListener& l) { l.OnVideoComplete(); });
}

void FullScreenVideoAd::ReportSkipped() {
    Deliver(interaction_, [](FullScreenVideoInteractionListener& l) { l.OnSkippedVideo(); });
}

void FullScreenVideoAd::ReportVideoError() {
    Deliver(interaction_, [](FullScreenVideoInteractionListener& l) { l.OnVideoError(); });
}

void FullScreenVideoAd::ReportClose() {
    Deliver(interaction_, [](FullScreenVideoInteractionListener& l) { l.OnAdClose(); });
}

}  // namespace platform
