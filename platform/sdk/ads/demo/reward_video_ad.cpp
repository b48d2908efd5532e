/*
 * Puts the rewarded video on screen and routes its events to one of two listeners, for the first
 * video or for the repeat. It also carries the view's question about a repeat to the app's
 * controller and hands over the callback for the answer. The setters, ForgetListeners and the
 * delivery methods share three slots, each with its own thread choice.
 */
#include "platform/sdk/ads/reward_video_ad.hpp"

#include "platform/engine/function.hpp"
#include "platform/sdk/ads/demo/demo_reward_video_view.hpp"
#include "platform/sdk/ads/reward_extra_info.hpp"

namespace platform {

void RewardVideoAd::SetInteractionListener(std::shared_ptr<RewardVideoInteractionListener> listener,
                                           bool callOnMainThread) {
    if (!IsDisposed()) interaction_ = {std::move(listener), callOnMainThread};
}

void RewardVideoAd::SetAgainInteractionListener(
    std::shared_ptr<RewardVideoInteractionListener> listener, bool callOnMainThread) {
    if (!IsDisposed()) again_ = {std::move(listener), callOnMainThread};
}

void RewardVideoAd::SetPlayAgainController(std::shared_ptr<PlayAgainController> controller,
                                           bool callOnMainThread) {
    if (!IsDisposed()) playAgain_ = {std::move(controller), callOnMainThread};
}

void RewardVideoAd::ForgetListeners() {
    interaction_ = {};
    again_ = {};
    playAgain_ = {};
}

void RewardVideoAd::Show() {
    GameObject* root = BeginShow("DemoRewardVideoAd");
    if (!root) return;
    root->AddComponent<DemoRewardVideoView>(
        std::static_pointer_cast<RewardVideoAd>(shared_from_this()));
    // The first video is announced here; the view announces a repeat itself once the offer is
    // accepted.
    ReportShow(false);
    ReportShownEvent();
}

void RewardVideoAd::ReportShow(bool again) {
    Deliver(For(again), [](RewardVideoInteractionListener& l) { l.OnAdShow(); });
}

void RewardVideoAd::ReportBarClick(bool again) {
    Deliver(For(again), [](RewardVideoInteractionListener& l) { l.OnAdVideoBarClick(); });
    ReportCallToAction();
}

void RewardVideoAd::ReportComplete(bool again) {
    Deliver(For(again), [](RewardVideoInteractionListener& l) { l.OnVideoComplete(); });
}

void RewardVideoAd::ReportSkip(bool again) {
    Deliver(For(again), [](RewardVideoInteractionListener& l) { l.OnVideoSkip(); });
}

void RewardVideoAd::ReportVideoError(bool again) {
    Deliver(For(again), [](RewardVideoInteractionListener& l) { l.OnVideoError(); });
}

void RewardVideoAd::ReportReward(bool again, bool isRewardValid) {
    Deliver(For(again), [isRewardValid](RewardVideoInteractionListener& l) {
        // The extra info lives only for this call, so a listener that needs it later must copy it,
        // not keep the pointer.
        const RewardExtraInfo extra{"demo reward", 1};
        l.OnRewardArrived(isRewardValid, 0, &extra);
    });
}

void RewardVideoAd::ReportClose(bool again) {
    Deliver(For(again), [](RewardVideoInteractionListener& l) { l.OnAdClose(); });
}

bool RewardVideoAd::AskPlayAgain(int nextCount,
                                 platform::Function<void(const PlayAgainAnswer&)> answer) {
    // False means nobody was asked and the answer callback will not run, so no offer appears.
    if (IsDisposed() || !playAgain_.listener) return false;
    // The count and the callback are captured by value, so they do not depend on this call's
    // arguments still existing at delivery.
    Deliver(playAgain_, [nextCount, answer](PlayAgainController& controller) {
        controller.GetPlayAgainCondition(nextCount, answer);
    });
    // True says only that the question was passed on; the decision comes through the callback.
    return true;
}

}  // namespace platform
