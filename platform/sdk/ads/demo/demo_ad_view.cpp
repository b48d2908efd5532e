/*
 * Gives the demo's ad views their shared helpers: making buttons as child objects, reading the
 * camera and clock of their world, choosing a language and closing. The language and the closing
 * state are each settled once per view and then kept.
 */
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
    // The text size is set here once from the height, 96 giving about 40. Code that resizes the
    // button later has to set fontSize again.
    button->fontSize = size.y * 0.42f;
    return button;
}

Rect DemoAdView::ScreenInWorld() const {
    return world().camera().ScreenInWorld();
}

float DemoAdView::FrameSeconds() const {
    return world().time().unscaledDeltaTime;
}

bool DemoAdView::chinese() const {
    // Asked on first use and then kept, so a language change while the view is up does not mix two
    // languages in it.
    if (chinese_ < 0) chinese_ = DemoAdsInChinese(world()) ? 1 : 0;
    return chinese_ == 1;
}

void DemoAdView::CloseView() {
    if (closing_) return;
    // Set before Destroy, so anything that checks closing() from here on already sees the view as
    // gone.
    closing_ = true;
    world().Destroy(&gameObject());
}

}  // namespace platform
