#pragma once

#include <memory>

#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_object.hpp"

namespace platform {

// A loaded and rendered splash ad. Show puts a full-screen card over the game that closes
// by itself when its time runs out or by its skip button (interaction types in
// SplashInteractionListener).
class SplashAd : public AdObject {
  public:
    using AdObject::AdObject;

    void SetInteractionListener(std::shared_ptr<SplashInteractionListener> listener,
                                bool callOnMainThread);
    // Once per ad; does nothing after Dispose.
    void Show();

    // --- Reported by the ad's view ---
    void ReportClicked(int type);
    void ReportClose(int type);

  protected:
    void ForgetListeners() override { interaction_ = {}; }

  private:
    Slot<SplashInteractionListener> interaction_;
};

}  // namespace platform
