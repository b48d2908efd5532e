#include "platform/sdk/ads/demo/demo_dislike_dialog.hpp"

#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_banner_view.hpp"

namespace platform {
namespace {
constexpr float kRowHeight = 120;
constexpr float kPanelWidth = 820;
}  // namespace

Rect DemoDislikeDialog::Panel() const {
    const float height = kRowHeight * (static_cast<float>(reasons_.size()) + 1) + 200;
    return {(1080 - kPanelWidth) / 2, (1920 - height) / 2, kPanelWidth, height};
}

void DemoDislikeDialog::Awake() {
    const Rect panel = Panel();
    float y = panel.y + panel.height - 170 - kRowHeight / 2;
    for (std::size_t i = 0; i < reasons_.size(); ++i, y -= kRowHeight) {
        DemoAdButton* reason = AddButton("DemoDislikeReason" + std::to_string(i + 1), reasons_[i],
                                         {540, y}, {kPanelWidth - 80, kRowHeight - 24},
                                         Color::Hex(0xf1f3f5), Color::Hex(0x1d1d1d));
        const int index = static_cast<int>(i);
        reason->onClick.AddListener(this, [this, index] {
            if (DemoBannerView* banner = banner_.get()) banner->DislikeChosen(index);
        });
    }
    DemoAdButton* cancel = AddButton("DemoDislikeCancel", Say({"Cancel", "取消"}),
                                     {540, panel.y + 80}, {360, 96}, Color::Hex(0x8d99ae));
    cancel->onClick.AddListener(this, [this] {
        if (DemoBannerView* banner = banner_.get()) banner->DislikeCancelled();
    });
}

void DemoDislikeDialog::Draw(DrawList& list) {
    DemoAdPainter::Box(list, ScreenInWorld(), Color::Hex(0x000000, 0.5f));
    const Rect panel = Panel();
    DemoAdPainter::Box(list, panel, Color::Hex(0xffffff), 40);
    DemoAdPainter::Label(list, {panel.x, panel.y + panel.height - 130, panel.width, 90}, Title(),
                         48, Color::Hex(0x1d1d1d), true);
}

}  // namespace platform
