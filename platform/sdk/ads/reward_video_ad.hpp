#pragma once

#include <functional>
#include <memory>

#include "platform/engine/function.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_object.hpp"
#include "platform/sdk/ads/play_again_controller.hpp"

namespace platform {

// A loaded rewarded video. Show puts it on screen: a countdown that pays (OnRewardArrived)
// when it runs out, a close button, and, when a play-again controller allows it, an offer
// to watch one more video whose events go to the again listener.
class RewardVideoAd : public AdObject {
  public:
    using AdObject::AdObject;

    void SetInteractionListener(std::shared_ptr<RewardVideoInteractionListener> listener,
                                bool callOnMainThread);
    // Gets the events of the videos watched through the play-again offer.
    void SetAgainInteractionListener(std::shared_ptr<RewardVideoInteractionListener> listener,
                                     bool callOnMainThread);
    void SetPlayAgainController(std::shared_ptr<PlayAgainController> controller,
                                bool callOnMainThread);
    // Once per ad; does nothing after Dispose.
    void Show();

    // --- Reported by the ad's view; `again`: the event belongs to a repeat video ---
    void ReportShow(bool again);
    void ReportBarClick(bool again);
    void ReportComplete(bool again);
    void ReportSkip(bool again);
    void ReportVideoError(bool again);
    void ReportReward(bool again, bool isRewardValid);
    void ReportClose(bool again);
    // Asks the controller whether video `nextCount` may follow; `answer` then runs with its
    // answer on the main thread. False when no controller is registered.
    bool AskPlayAgain(int nextCount, platform::Function<void(const PlayAgainAnswer&)> answer);

  protected:
    void ForgetListeners() override;

  private:
    const Slot<RewardVideoInteractionListener>& For(bool again) const {
        return again ? again_ : interaction_;
    }

    Slot<RewardVideoInteractionListener> interaction_;
    Slot<RewardVideoInteractionListener> again_;
    Slot<PlayAgainController> playAgain_;
};

}  // namespace platform
