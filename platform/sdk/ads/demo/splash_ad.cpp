/*
 * Shows the splash and passes its view's click and close reports to the app's listener, each with
 * the type number the view chose.
 */
#include "platform/sdk/ads/splash_ad.hpp"

#include "platform/sdk/ads/demo/demo_splash_view.hpp"

namespace platform {

void SplashAd::SetInteractionListener(std::shared_ptr<SplashInteractionListener> listener,
                                      bool callOnMainThread) {
    if (!IsDisposed()) interaction_ = {std::move(listener), callOnMainThread};
}

void SplashAd::Show() {
    GameObject* root = BeginShow("DemoSplashAd");
    if (!root) return;
    root->AddComponent<DemoSplashView>(std::static_pointer_cast<SplashAd>(shared_from_this()));
    // The will-show event is issued before did-show, and both only after the view has been added.
    Deliver(interaction_, [](SplashInteractionListener& l) { l.OnAdWillShow(0); });
    Deliver(interaction_, [](SplashInteractionListener& l) { l.OnAdDidShow(0); });
    ReportShownEvent();
}

// The listener's click event comes ahead of the call to action.
void SplashAd::ReportClicked(int type) {
    Deliver(interaction_, [type](SplashInteractionListener& l) { l.OnAdClicked(type); });
    ReportCallToAction();
}

void SplashAd::ReportClose(int type) {
    Deliver(interaction_, [type](SplashInteractionListener& l) { l.OnAdClose(type); });
}

}  // namespace platform
