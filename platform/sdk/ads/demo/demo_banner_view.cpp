#include "platform/sdk/ads/demo/demo_banner_view.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"
#include "platform/sdk/ads/demo/demo_ad_network.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_dislike_dialog.hpp"
#include "platform/sdk/ads/express_banner_ad.hpp"

namespace platform {

DemoBannerView::DemoBannerView(std::shared_ptr<ExpressBannerAd> ad) : ad_(std::move(ad)) {}

void DemoBannerView::Awake() {
    DemoAdButton* mark =
        AddButton("DemoBannerCloseMark", "✕", {0, 0}, {64, 64}, Color::Hex(0x000000, 0.45f));
    mark->onClick.AddListener(this, [this] { OpenDislikeDialog(); });
    closeMark_ = mark;
    Layout();
}

void DemoBannerView::Layout() {
    const Camera& camera = world().camera();
    const ScreenInfo& screen = camera.screen();
    const float density = screen.dpi > 0 ? screen.dpi / 160.0f : 1.0f;
    const AdRequest& request = ad_->request();
    float widthPx = request.expressWidth > 0 ? request.expressWidth * density
                                             : static_cast<float>(screen.width);
    float heightPx =
        request.expressHeight > 0 ? request.expressHeight * density : widthPx * 60 / 250;
    const float leftPx = ad_->position().x * density;
    const float topPx = ad_->position().y * density;
    const Vec3 low = camera.ScreenToWorldPoint({leftPx, screen.height - topPx - heightPx, 0});
    const Vec3 high = camera.ScreenToWorldPoint({leftPx + widthPx, screen.height - topPx, 0});
    Rect strip{low.x, low.y, high.x - low.x, high.y - low.y};
    // The network draws in screen coordinates; kept inside the game's area so that a wide
    // desktop window does not push it out of sight.
    const Rect area = ReferenceArea;
    strip.width = std::min(strip.width, area.width);
    strip.height = std::clamp(strip.height, 40.0f, area.height / 3);
    strip.x = std::clamp(strip.x, area.x, area.x + area.width - strip.width);
    strip.y = std::clamp(strip.y, area.y, area.y + area.height - strip.height);
    strip_ = strip;
    if (DemoAdButton* mark = closeMark_.get()) {
        const float side = std::clamp(strip.height * 0.32f, 36.0f, 72.0f);
        mark->size = {side, side};
        mark->fontSize = side * 0.6f;
        mark->gameObject().SetPosition(
            {strip.x + strip.width - side * 0.5f - 6, strip.y + strip.height - side * 0.5f - 6, 0});
    }
}

const DemoProduct& DemoBannerView::Content() const {
    return DemoAdCatalog::Product(ad_->productIndex() + rotations_);
}

std::optional<std::string> DemoBannerView::ShownText() const {
    return Content().title;
}

void DemoBannerView::Update() {
    if (closing()) return;
    Layout();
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
    for (const PointerEvent& event : world().input().PointerEvents()) {
        if (event.phase != PointerPhase::Up) continue;
        const Vec3 at = camera.ScreenToWorldPoint({event.position.x, event.position.y, 0});
        const Vec2 point{at.x, at.y};
        if (!strip_.Contains(point) || (mark && mark->Contains(point))) continue;
        ad_->ReportClicked();
    }
}

void DemoBannerView::OpenDislikeDialog() {
    if (dialog_ || closing()) return;
    GameObject* root = world().CreateObject("DemoDislikeDialog");
    world().DontDestroyOnLoad(root);
    DemoAdNetwork::Of(world()).KeepOnTop(root);
    root->AddComponent<DemoDislikeDialog>(Ref<DemoBannerView>(this),
                                          ExpressBannerAd::DislikeReasons());
    dialog_ = root;
    ad_->ReportDislikeShow();
}

void DemoBannerView::DislikeChosen(int index) {
    if (GameObject* dialog = dialog_.get()) world().Destroy(dialog);
    ad_->ReportDislikeSelected(index);
    CloseView();
}

void DemoBannerView::DislikeCancelled() {
    if (GameObject* dialog = dialog_.get()) world().Destroy(dialog);
    ad_->ReportDislikeCancel();
}

void DemoBannerView::OnDestroy() {
    if (GameObject* dialog = dialog_.get()) world().Destroy(dialog);
}

void DemoBannerView::Draw(DrawList& list) {
    const DemoProduct& product = Content();
    const Rect& s = strip_;
    DemoAdPainter::Box(list, s, Color::Hex(0xffffff), 18, product.accent, 3);
    DemoAdPainter::Product(list, {s.x, s.y, s.width * 0.72f, s.height}, product);
    const float pillHeight = s.height * 0.42f;
    DemoAdPainter::Box(
        list,
        {s.x + s.width * 0.73f, s.y + (s.height - pillHeight) / 2, s.width * 0.2f, pillHeight},
        product.accent, pillHeight / 2);
    DemoAdPainter::Label(
        list,
        {s.x + s.width * 0.73f, s.y + (s.height - pillHeight) / 2, s.width * 0.2f, pillHeight},
        product.callToAction, pillHeight * 0.42f, Color::Hex(0xffffff), true);
    DemoAdPainter::Badge(list, {s.x + 8, s.y + 6}, std::max(18.0f, s.height * 0.2f));
}

}  // namespace platform
