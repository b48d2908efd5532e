#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/vec2.hpp"
#include "platform/sdk/ads/ad_listeners.hpp"
#include "platform/sdk/ads/ad_object.hpp"

namespace platform {

// A loaded express banner. ShowAt renders it (OnAdViewRenderSucc or OnAdViewRenderError)
// and puts it on screen at a position in density-independent units from the top-left
// corner of the screen, as wide and tall as the request's express size; its content
// rotates every slide interval. Its close mark opens the dislike dialog; choosing a reason
// takes the banner off the screen (the app should dispose it).
class ExpressBannerAd : public AdObject {
  public:
    using AdObject::AdObject;

    // Milliseconds between content changes; 0 or less keeps one content. Defaults to the
    // request's slide interval.
    void SetSlideIntervalTime(int milliseconds) { slideIntervalMs_ = milliseconds; }
    int slideIntervalMs() const {
        return slideIntervalMs_ ? *slideIntervalMs_ : request().slideIntervalMs;
    }
    // Both are handed to the network when the banner is shown, with main-thread delivery.
    void SetInteractionListener(std::shared_ptr<BannerInteractionListener> listener);
    void SetDislikeListener(std::shared_ptr<DislikeListener> listener);
    // Once per ad; does nothing after Dispose.
    void ShowAt(float x, float y);
    Vec2 position() const { return position_; }

    // The app tells the network that the player dislikes the ad (with a free text). The
    // demo keeps the texts.
    void ReportDislikeEvent(const std::string& text) { dislikeReports_.push_back(text); }
    const std::vector<std::string>& dislikeReports() const { return dislikeReports_; }

    // The reasons the dislike dialog offers, in order, in English or Chinese (the language
    // the ad is shown in).
    static const std::vector<std::string>& DislikeReasons(bool chinese = false);

    // --- Reported by the ad's views ---
    void ReportClicked();
    void ReportDislikeShow();
    void ReportDislikeCancel();
    // The reason at `index` (of DislikeReasons(chinese)) was chosen; the banner's close
    // follows.
    void ReportDislikeSelected(int index, bool chinese = false);

  protected:
    void ForgetListeners() override;

  private:
    std::optional<int> slideIntervalMs_;
    std::shared_ptr<BannerInteractionListener> pendingInteraction_;
    std::shared_ptr<DislikeListener> pendingDislike_;
    Slot<BannerInteractionListener> interaction_;
    Slot<DislikeListener> dislike_;
    Vec2 position_;
    std::vector<std::string> dislikeReports_;
};

}  // namespace platform
