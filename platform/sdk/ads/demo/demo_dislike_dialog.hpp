#pragma once

#include <string>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/sdk/ads/demo/demo_ad_view.hpp"

namespace platform {

class DemoBannerView;

// The dislike dialog of a demo banner: a modal panel with one button per reason
// ("DemoDislikeReason1", "DemoDislikeReason2", ... in the order given) and a cancel button
// ("DemoDislikeCancel"). Its choice goes to the banner's view; the view closes the dialog.
class DemoDislikeDialog : public DemoAdView {
  public:
    DemoDislikeDialog(Ref<DemoBannerView> banner, std::vector<std::string> reasons)
        : banner_(std::move(banner)), reasons_(std::move(reasons)) {}

    void Awake() override;
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override { return Panel(); }
    std::optional<std::string> ShownText() const override { return Title(); }

  private:
    Rect Panel() const;
    std::string Title() const { return Say({"Why hide this ad?", "为什么不想看这条广告？"}); }

    Ref<DemoBannerView> banner_;
    std::vector<std::string> reasons_;
};

}  // namespace platform
