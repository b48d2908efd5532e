/*
 * Shows the splash card and counts down to its closing. Each frame adds to the elapsed time, from
 * which the remaining time and the skip label are derived. A tap on skip and the end of the
 * countdown both go through Close, which reports to the ad and then closes the view.
 */
#include "platform/sdk/ads/demo/demo_splash_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/ads/splash_ad.hpp"

namespace platform {

void DemoSplashView::Awake() {
    const DemoProduct& product = ad_->product();
    DemoAdButton* cta = AddButton("DemoAdCtaButton", Say(product.callToAction), {540, 560},
                                  {560, 128}, product.accent);
    cta->onClick.AddListener(this, [this] { ad_->ReportClicked(1); });
    DemoAdButton* skip = AddButton("DemoAdSkipButton", SkipLabel(), {920, 1820}, {230, 84},
                                   Color::Hex(0x000000, 0.55f));
    skip->onClick.AddListener(this, [this] { Close(1); });
    skip_ = skip;
}

float DemoSplashView::remainingSeconds() const {
    return std::max(0.0f, ad_->script().splashSeconds - elapsed_);
}

std::string DemoSplashView::SkipLabel() const {
    // Rounded up, so 2.1 seconds left reads 3 and the label does not reach 0 while time remains.
    return Say({"Skip ", "跳过 "}) +
           std::to_string(static_cast<int>(std::ceil(remainingSeconds())));
}

std::optional<std::string> DemoSplashView::ShownText() const {
    return Say(ad_->product().title);
}

void DemoSplashView::Update() {
    if (closing()) return;
    elapsed_ += FrameSeconds();
    // Summed frame times can stop a hair short of the total; the tolerance closes the splash on
    // this frame instead of showing 1 for another.
    if (remainingSeconds() <= 1e-6f) {
        Close(2);
        return;
    }
    if (DemoAdButton* skip = skip_.get()) skip->label = SkipLabel();
}

void DemoSplashView::Close(int type) {
    // Once the view is closing, a second tap or the timer reports nothing more.
    if (closing()) return;
    ad_->ReportClose(type);
    CloseView();
}

// Painted back to front: the tinted background, the white card, then the product, badge and
// loading line on top.
void DemoSplashView::Draw(DrawList& list) {
    const DemoProduct& product = ad_->product();
    DemoAdPainter::Box(list, ScreenInWorld(),
                       Color::Lerp(product.accent, Color{1, 1, 1, 1}, 0.85f));
    DemoAdPainter::Box(list, {90, 420, 900, 1200}, Color::Hex(0xffffff), 64,
                       Color::Lerp(product.accent, Color{0, 0, 0, 1}, 0.1f), 4);
    DemoAdPainter::Product(list, {90, 700, 900, 880}, product, chinese());
    DemoAdPainter::Badge(list, {40, 1790}, 56, chinese());
    DemoAdPainter::Label(list, {90, 150, 900, 80},
                         Say({"The game is loading behind this ad", "游戏正在这条广告后面加载"}),
                         34, Color::Hex(0x555555));
}

}  // namespace platform
