#include "platform/sdk/ads/demo/demo_ad_view.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_button.hpp"

namespace platform {

DemoAdButton* DemoAdView::AddButton(const std::string& name, const std::string& label, Vec2 centre,
                                    Vec2 size, Color fill, Color textColor) {
    GameObject* child = world().CreateObject(name, &gameObject());
    child->SetPosition({centre.x, centre.y, 0});
    auto* button = child->AddComponent<DemoAdButton>();
    button->label = label;
    button->size = size;
    button->fill = fill;
    button->textColor = textColor;
    button->fontSize = size.y * 0.42f;
    return button;
}

Rect DemoAdView::ScreenInWorld() const {
    const Camera& camera = world().camera();
    const ScreenInfo& screen = camera.screen();
    const Vec3 low = camera.ScreenToWorldPoint({0, 0, 0});
    const Vec3 high = camera.ScreenToWorldPoint(
        {static_cast<float>(screen.width), static_cast<float>(screen.height), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float DemoAdView::FrameSeconds() const {
    return world().time().unscaledDeltaTime;
}

void DemoAdView::CloseView() {
    if (closing_) return;
    closing_ = true;
    world().Destroy(&gameObject());
}

}  // namespace platform
