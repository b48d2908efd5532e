#pragma once

#include <memory>

#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_object.hpp"

namespace platform {

// A loaded full-screen (interstitial) video. Show puts it on screen: a countdown, a call to
// action and a close button; closing before the end counts as skipped.
class FullScreenVideoAd : public AdObject {
  public:
    using AdObject::AdObject;

    void SetInteractionListener(std::shared_ptr<FullScreenVideoInteractionListener> listener,
                                bool callOnMainThread);
    // Once per ad; does nothing after Dispose.
    void Show();

    // --- Reported by the ad's view ---
    void ReportShow();
    void ReportBarClick();
    void ReportComplete();
    void ReportSkipped();
    void ReportVideoError();
    void ReportClose();

  protected:
    void ForgetListeners() override { interaction_ = {}; }

  private:
    Slot<FullScreenVideoInteractionListener> interaction_;
};

}  // namespace platform
