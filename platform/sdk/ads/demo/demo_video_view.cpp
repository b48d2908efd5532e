/*
 * Runs a pretend video as a small state machine: Playing turns into Failed or Ended, and only
 * Restart leads back. Update advances the clock, asks the subclass whether the script stops the
 * video halfway, and calls the hook for the step reached. Drawing, the shown text and the
 * countdown label all follow the phase, so a change of phase is enough to switch to the end card.
 */
#include "platform/sdk/ads/demo/demo_video_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/sdk/ads/ad_object.hpp"
#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"

namespace platform {

// The length is copied from the script here, so it stays fixed for this view, repeats included.
DemoVideoView::DemoVideoView(const AdObject& ad)
    : product_(&ad.product()), videoSeconds_(ad.script().videoSeconds) {}

void DemoVideoView::Awake() {
    DemoAdButton* countdown =
        AddButton("DemoAdCountdown", "", {150, 1830}, {200, 76}, Color::Hex(0x000000, 0.6f));
    countdown_ = countdown;
    DemoAdButton* close = AddButton("DemoAdCloseButton", Say({"✕ Close", "✕ 关闭"}), {930, 1830},
                                    {230, 76}, Color::Hex(0x000000, 0.6f));
    close->onClick.AddListener(this, [this] { Close(); });
    DemoAdButton* cta = AddButton("DemoAdCtaButton", Say(product_->callToAction), {540, 240},
                                  {640, 128}, product_->accent);
    cta->onClick.AddListener(this, [this] { CallToActionTapped(); });
    // The countdown button is made with an empty label; this fills it before the first Update.
    RefreshCountdown();
}

float DemoVideoView::remainingSeconds() const {
    return std::max(0.0f, videoSeconds_ - elapsed_);
}

std::optional<std::string> DemoVideoView::ShownText() const {
    if (phase_ == Phase::Playing) return Say(product_->title);
    return EndMessage();
}

// Usable from any phase; the buttons made in Awake stay and serve the new run.
void DemoVideoView::Restart() {
    elapsed_ = 0;
    phase_ = Phase::Playing;
    RefreshCountdown();
}

void DemoVideoView::Update() {
    if (closing()) return;
    if (phase_ == Phase::Playing) {
        elapsed_ += FrameSeconds();
        // A 15 second video reaches this at 7.5 seconds. It stays true for the rest of the video,
        // so the steps below must leave Playing or close the view to happen once.
        const bool halfway = elapsed_ >= videoSeconds_ / 2;
        // Tested first, so a scripted close wins over a scripted error, and the phase is still
        // Playing, which lets the subclass count it as skipped.
        if (halfway && ClosesHalfway()) {
            Close();
            return;
        }
        // Tested ahead of the end, so the error still wins when one long frame jumps from before
        // the middle past the end.
        if (halfway && FailsHalfway()) {
            phase_ = Phase::Failed;
            VideoFailed();
        } else if (remainingSeconds() <= 1e-6f) {
            // The phase changes before the hook runs, so the hook sees the new phase and the next
            // frame does not report the end again.
            phase_ = Phase::Ended;
            VideoEnded();
        }
    }
    RefreshCountdown();
}

void DemoVideoView::RefreshCountdown() {
    DemoAdButton* countdown = countdown_.get();
    if (!countdown) return;
    // Rounded up: 4.2 seconds left reads 5.
    countdown->label =
        phase_ == Phase::Playing
            ? std::to_string(static_cast<int>(std::ceil(remainingSeconds()))) + Say({" s", " 秒"})
            : Say({"Done", "完成"});
}

void DemoVideoView::Close() {
    if (closing()) return;
    // The hook gets the phase at the moment of closing and reports before the view goes away.
    CloseTapped(phase_);
    CloseView();
}

void DemoVideoView::Draw(DrawList& list) {
    DemoAdPainter::Box(list, ScreenInWorld(), Color::Hex(0x101218));
    DemoAdPainter::Badge(list, {40, 1700}, 56, chinese());
    if (phase_ == Phase::Playing) {
        // The "video": the product bobbing on its colour, and a progress bar.
        const float bob = std::sin(elapsed_ * 3.0f) * 30;
        DemoAdPainter::Box(list, {60, 520, 960, 1100},
                           Color::Lerp(product_->accent, Color{0, 0, 0, 1}, 0.35f), 48);
        DemoAdPainter::Picture(list, {340, 900 + bob, 400, 400}, product_->emoji);
        DemoAdPainter::Label(list, {60, 640, 960, 120}, Say(product_->title), 72,
                             Color::Hex(0xffffff), true);
        DemoAdPainter::Label(list, {60, 560, 960, 80}, Say(product_->tagline), 40,
                             Color::Hex(0xdddddd));
        // A length of zero counts as fully played, which avoids dividing by zero.
        const float progress = videoSeconds_ > 0 ? std::min(1.0f, elapsed_ / videoSeconds_) : 1;
        DemoAdPainter::Box(list, {60, 470, 960, 16}, Color::Hex(0x3a3f4b), 8);
        // A quarter of the way through, the bar is 960 * 0.25 = 240 units wide. The minimum of 16
        // equals its height, leaving room for the rounded ends at the start.
        DemoAdPainter::Box(list, {60, 470, std::max(16.0f, 960 * progress), 16}, product_->accent,
                           8);
        return;
    }
    DemoAdPainter::Box(list, {90, 420, 900, 1200}, Color::Hex(0xffffff), 64);
    DemoAdPainter::Product(list, {90, 760, 900, 820}, *product_, chinese());
    DemoAdPainter::Label(list, {90, 480, 900, 120}, EndMessage(), 52,
                         phase_ == Phase::Failed ? Color::Hex(0xc0392b) : Color::Hex(0x1d1d1d),
                         true);
}

}  // namespace platform
