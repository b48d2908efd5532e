#include "platform/sdk/ads/demo/demo_dislike_dialog.hpp"

#include <algorithm>

#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_banner_view.hpp"

namespace platform {
namespace {
constexpr float kPanelWidth = 820;
constexpr float kTitleBand = 170;    // above the first row
constexpr float kBottomMargin = 30;  // below the cancel row
constexpr float kRowGap = 24;        // between two rows
constexpr float kRowHeight = 96;     // a row's button, before the finger's minimum
}  // namespace

float DemoDislikeDialog::RowPitch() const {
    return std::max(kRowHeight, DemoAdButton::MinimumSide(world())) + kRowGap;
}

Rect DemoDislikeDialog::Panel() const {
    const float height =
        kTitleBand + RowPitch() * (static_cast<float>(reasons_.size()) + 1) + kBottomMargin;
    return {(1080 - kPanelWidth) / 2, (1920 - height) / 2, kPanelWidth, height};
}

void DemoDislikeDialog::Awake() {
    for (std::size_t i = 0; i < reasons_.size(); ++i) {
        DemoAdButton* reason =
            AddButton("DemoDislikeReason" + std::to_string(i + 1), reasons_[i], {540, 0},
                      {kPanelWidth - 80, kRowHeight}, Color::Hex(0xf1f3f5), Color::Hex(0x1d1d1d));
        const int index = static_cast<int>(i);
        reason->onClick.AddListener(this, [this, index] {
            if (DemoBannerView* banner = banner_.get()) banner->DislikeChosen(index);
        });
        rows_.push_back(reason);
    }
    DemoAdButton* cancel = AddButton("DemoDislikeCancel", Say({"Cancel", "取消"}), {540, 0},
                                     {360, kRowHeight}, Color::Hex(0x8d99ae));
    cancel->onClick.AddListener(this, [this] {
        if (DemoBannerView* banner = banner_.get()) banner->DislikeCancelled();
    });
    rows_.push_back(cancel);
    Layout();
}

void DemoDislikeDialog::Layout() {
    // One row per reason and the cancel row last, a pitch apart: each button at least a
    // finger high (on a small phone more than its drawn height), none reaching the next.
    const Rect panel = Panel();
    const float pitch = RowPitch();
    float y = panel.y + panel.height - kTitleBand - pitch / 2;
    for (const Ref<DemoAdButton>& row : rows_) {
        if (DemoAdButton* button = row.get()) button->gameObject().SetPosition({540, y, 0});
        y -= pitch;
    }
}

void DemoDislikeDialog::Draw(DrawList& list) {
    DemoAdPainter::Box(list, ScreenInWorld(), Color::Hex(0x000000, 0.5f));
    const Rect panel = Panel();
    DemoAdPainter::Box(list, panel, Color::Hex(0xffffff), 40);
    DemoAdPainter::Label(list, {panel.x, panel.y + panel.height - 130, panel.width, 90}, Title(),
                         48, Color::Hex(0x1d1d1d), true);
}

}  // namespace platform
