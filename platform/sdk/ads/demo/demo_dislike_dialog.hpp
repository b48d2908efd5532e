#pragma once

#include <string>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/sdk/ads/demo/demo_ad_view.hpp"

namespace platform {

class DemoAdButton;
class DemoBannerView;

// The dislike dialog of a demo banner: a modal panel with one button per reason
// ("DemoDislikeReason1", "DemoDislikeReason2", ... in the order given) and a cancel button
// ("DemoDislikeCancel"), one row each, every row at least a finger high and clear of the
// next on any screen. Its choice goes to the banner's view; the view closes the dialog.
class DemoDislikeDialog : public DemoAdView {
    PLATFORM_COMPONENT(DemoDislikeDialog, DemoAdView)
  public:
    DemoDislikeDialog(Ref<DemoBannerView> banner, std::vector<std::string> reasons)
        : banner_(std::move(banner)), reasons_(std::move(reasons)) {}

    void Awake() override;
    // Lays the rows out again: the finger's minimum follows the screen (a turned phone).
    void Update() override { Layout(); }
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override { return Panel(); }
    std::optional<std::string> ShownText() const override { return Title(); }

  private:
    Rect Panel() const;
    // World units from one row's centre to the next.
    float RowPitch() const;
    void Layout();
    std::string Title() const { return Say({"Why hide this ad?", "为什么不想看这条广告？"}); }

    Ref<DemoBannerView> banner_;
    std::vector<std::string> reasons_;
    std::vector<Ref<DemoAdButton>> rows_;  // the reasons, then the cancel button
};

}  // namespace platform
