#include "platform/sdk/ads/demo/demo_banner_view.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"
#include "platform/sdk/ads/demo/demo_ad_network.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_dislike_dialog.hpp"
#include "platform/sdk/ads/express_banner_ad.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_input.hpp"

namespace platform {

DemoBannerView::DemoBannerView(std::shared_ptr<ExpressBannerAd> ad) : ad_(std::move(ad)) {}

void DemoBannerView::Awake() {
    DemoAdButton* mark =
        AddButton("DemoBannerCloseMark", "✕", {0, 0}, {64, 64}, Color::Hex(0x000000, 0.45f));
    mark->onClick.AddListener(this, [this] { OpenDislikeDialog(); });
    closeMark_ = mark;
    // Its tap is a tap on the strip (Update), which knows whether something lies over it.
    callToAction_ = AddButton("DemoAdCtaButton", "", {0, 0}, {240, 96}, Content().accent);
    // The banner lies beside the game's area: the game's modal dimming goes over it.
    DemoAdNetwork::Of(world()).DockUnderGame(&gameObject());
    Layout();
}

DemoBannerView::LayoutInputs DemoBannerView::CurrentLayoutInputs() const {
    const Camera& camera = world().camera();
    return {camera.screen(), camera.BottomBand(), rotations_, static_cast<bool>(closeMark_),
            static_cast<bool>(callToAction_)};
}

void DemoBannerView::Layout() {
    laidOutFor_ = CurrentLayoutInputs();
    // The banner docks in the band kept for it at the bottom of the screen, under the game's
    // area, as large as the request's express size allows in it (same shape, centred).
    const Camera& camera = world().camera();
    const ScreenInfo& screen = camera.screen();
    const float density = screen.dpi > 0 ? screen.dpi / 160.0f : 1.0f;
    const AdRequest& request = ad_->request();
    const Rect band = camera.BottomBand();
    float widthPx = request.expressWidth > 0 ? request.expressWidth * density : band.width;
    float heightPx =
        request.expressHeight > 0 ? request.expressHeight * density : widthPx * 60 / 250;
    if (band.height > 0 && heightPx > band.height) {
        widthPx *= band.height / heightPx;
        heightPx = band.height;
    }
    // No wider than the game's column above the band.
    const float widest = std::min(band.width > 0 ? band.width : static_cast<float>(screen.width),
                                  camera.ViewRect().width);
    if (widthPx > widest) {
        heightPx *= widest / widthPx;
        widthPx = widest;
    }
    const float leftPx = band.x + (band.width - widthPx) / 2;
    const float bottomPx = band.y + (band.height - heightPx) / 2;
    const Vec3 low = camera.ScreenToWorldPoint({leftPx, bottomPx, 0});
    const Vec3 high = camera.ScreenToWorldPoint({leftPx + widthPx, bottomPx + heightPx, 0});
    const Rect strip{low.x, low.y, high.x - low.x, high.y - low.y};
    strip_ = strip;
    // The close mark takes the strip's right end; the call to action stands just left of it,
    // and the product has the rest: on a short landscape strip too, nothing covers the button.
    const float minimum = DemoAdButton::MinimumSide(world());
    const float side = std::max(minimum, strip.height * 0.5f);
    const float gap = strip.height * 0.08f;
    float markLeft = strip.x + strip.width;
    if (DemoAdButton* mark = closeMark_.get()) {
        mark->size = {side, side};
        mark->fontSize = side * 0.5f;
        mark->radius = side / 2;
        mark->gameObject().SetPosition(
            {strip.x + strip.width - side * 0.5f, strip.y + strip.height - side * 0.5f, 0});
        markLeft -= side;
    }
    productRight_ = markLeft;
    if (DemoAdButton* cta = callToAction_.get()) {
        const DemoProduct& product = Content();
        const float height = strip.height * 0.42f;
        const float width = std::max(minimum, strip.width * 0.25f);
        cta->size = {width, height};
        cta->fontSize = height * 0.42f;
        cta->radius = std::max(minimum, height) / 2;
        cta->fill = product.accent;
        const bool installed =
            std::find(installed_.begin(), installed_.end(), product.appName) != installed_.end();
        cta->label = installed ? Say({"Open", "打开"}) : Say(product.callToAction);
        cta->gameObject().SetPosition({markLeft - gap - width / 2, strip.y + strip.height / 2, 0});
        productRight_ = markLeft - gap * 2 - width;
    }
}

void DemoBannerView::Clicked() {
    const std::string& app = Content().appName;
    if (std::find(installed_.begin(), installed_.end(), app) == installed_.end())
        installed_.push_back(app);
    ad_->ReportClicked();
    Layout();
}

const DemoProduct& DemoBannerView::Content() const {
    return DemoAdCatalog::Product(ad_->productIndex() + rotations_);
}

std::optional<std::string> DemoBannerView::ShownText() const {
    return Say(Content().title);
}

void DemoBannerView::Update() {
    if (closing()) return;
    if (CurrentLayoutInputs() != laidOutFor_) Layout();
    const int interval = ad_->slideIntervalMs();
    if (interval > 0) {
        shownSeconds_ += FrameSeconds();
        if (shownSeconds_ * 1000 >= interval - 1e-3f) {
            shownSeconds_ = 0;
            ++rotations_;
        }
    }
    if (dialog_) return;  // the dialog is modal
    const Camera& camera = world().camera();
    const DemoAdButton* mark = closeMark_.get();
    const DemoAdButton* cta = callToAction_.get();
    for (const PointerEvent& event : world().input().PointerEvents()) {
        if (event.phase != PointerPhase::Up) continue;
        const Vec3 at = camera.ScreenToWorldPoint({event.position.x, event.position.y, 0});
        const Vec2 point{at.x, at.y};
        const bool onStrip = strip_.Contains(point) || (cta && cta->Contains(point));
        if (!onStrip || (mark && mark->Contains(point))) continue;
        // A full-screen ad over the banner takes the tap, and so does the game's modal
        // dimming.
        if (DemoAdNetwork::Of(world()).CoveredAbove(&gameObject(), point)) continue;
        if (DimmedByTheGame(point)) continue;
        Clicked();
    }
}

bool DemoBannerView::DimmedByTheGame(Vec2 worldPoint) const {
    const Graphic* top = UiInput::Of(world()).RaycastWorld(worldPoint);
    return top && top->DimsScreen();
}

void DemoBannerView::OpenDislikeDialog() {
    if (dialog_ || closing()) return;
    GameObject* root = world().CreateObject("DemoDislikeDialog");
    world().DontDestroyOnLoad(root);
    DemoAdNetwork::Of(world()).KeepOnTop(root);
    root->AddComponent<DemoDislikeDialog>(Ref<DemoBannerView>(this),
                                          ExpressBannerAd::DislikeReasons(chinese()));
    dialog_ = root;
    ad_->ReportDislikeShow();
}

void DemoBannerView::DislikeChosen(int index) {
    if (GameObject* dialog = dialog_.get()) world().Destroy(dialog);
    ad_->ReportDislikeSelected(index, chinese());
    CloseView();
}

void DemoBannerView::DislikeCancelled() {
    if (GameObject* dialog = dialog_.get()) world().Destroy(dialog);
    ad_->ReportDislikeCancel();
}

void DemoBannerView::OnDestroy() {
    if (GameObject* dialog = dialog_.get()) world().Destroy(dialog);
    DemoAdNetwork::Of(world()).BannerClosed();
}

void DemoBannerView::Draw(DrawList& list) {
    const DemoProduct& product = Content();
    const Rect& s = strip_;
    DemoAdPainter::Box(list, s, Color::Hex(0xffffff), 18, product.accent, 3);
    // The close mark and the call to action (child buttons) take the right end of the strip.
    DemoAdPainter::Product(list, {s.x, s.y, std::max(1.0f, productRight_ - s.x), s.height}, product,
                           chinese());
    DemoAdPainter::Badge(list, {s.x + 8, s.y + 6}, std::max(18.0f, s.height * 0.2f), chinese());
}

}  // namespace platform
