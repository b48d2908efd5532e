#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/screen_info.hpp"
#include "platform/sdk/ads/demo/demo_ad_view.hpp"

namespace platform {

class ExpressBannerAd;
class DemoAdButton;
class DemoDislikeDialog;
struct DemoProduct;

// The demo banner on screen: a strip docked in the band that the screen keeps for banners at
// its bottom, under the game's area (DemoAdNetwork reserves it from the request on), as large
// as the request's express size fits there and no wider than the game's column. The position given
// to ShowAt is kept on the ad but does not place the strip: a banner in the middle of the screen
// would take taps meant for the game. Its content changes every slide interval. A tap on the strip
// is a click, unless another ad lies over it: its call to action ("DemoAdCtaButton", left of the
// close mark, never under it) is the obvious place, and once a product's pretend download has
// installed it the button reads "Open". Its close mark ("DemoBannerCloseMark") opens the
// dislike dialog.
class DemoBannerView : public DemoAdView {
    PLATFORM_COMPONENT(DemoBannerView, DemoAdView)
  public:
    explicit DemoBannerView(std::shared_ptr<ExpressBannerAd> ad);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override { return strip_; }
    std::optional<std::string> ShownText() const override;

    // How many times the content has changed.
    int rotations() const { return rotations_; }
    bool dislikeDialogOpen() const { return static_cast<bool>(dialog_); }

    // From the dislike dialog.
    void DislikeChosen(int index);
    void DislikeCancelled();

  private:
    // The product on show now.
    const DemoProduct& Content() const;
    // A click on the strip: reported to the ad, the product installed.
    void Clicked();
    // Places the strip and its buttons for the screen and the product on show.
    void Layout();
    // What Layout depends on, so that a frame that changes none of it lays nothing out.
    struct LayoutInputs {
        ScreenInfo screen;
        Rect band;
        int rotations = 0;
        bool mark = false;
        bool callToAction = false;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs CurrentLayoutInputs() const;
    void OpenDislikeDialog();
    // True when the game's modal dimming lies over the world point (it is drawn over the
    // banner, see DemoAdNetwork::DockUnderGame).
    bool DimmedByTheGame(Vec2 worldPoint) const;

    std::shared_ptr<ExpressBannerAd> ad_;
    Rect strip_;
    std::optional<LayoutInputs> laidOutFor_;
    float shownSeconds_ = 0;  // since the last content change
    int rotations_ = 0;
    Ref<DemoAdButton> closeMark_;
    Ref<DemoAdButton> callToAction_;
    float productRight_ = 0;              // world x where the product panel ends
    std::vector<std::string> installed_;  // app names of the products clicked
    Ref<GameObject> dialog_;
};

}  // namespace platform
