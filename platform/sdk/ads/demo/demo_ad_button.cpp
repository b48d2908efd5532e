/*
 * Turns the world's pointer events into clicks on a box and paints that box. Hit testing and
 * drawing both take their rectangle from WorldBounds, so the area that reacts is the area that
 * shows. The id of the pressing pointer is kept from frame to frame, and while it is set the fill
 * is drawn darker.
 */
#include "platform/sdk/ads/demo/demo_ad_button.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"

namespace platform {

float DemoAdButton::MinimumSide(const World& world) {
    const Camera& camera = world.camera();
    // A dpi of zero or less counts as 160. At 320 dpi the density is 2, so with a camera scale of
    // 2 the side is 45 * 2 / 2 = 45 world units.
    const float density = camera.screen().dpi > 0 ? camera.screen().dpi / 160.0f : 1.0f;
    // One pixel to spare, so that rounding on the way to the screen never takes it below 44.
    return camera.Scale() > 0 ? 45 * density / camera.Scale() : 0;
}

std::optional<Rect> DemoAdButton::WorldBounds() const {
    const Vec3 centre = gameObject().position();
    const Vec3 scale = gameObject().localScale();
    const float minimum = MinimumSide(world());
    // The minimum applies after the object's scale, so a shrunken button stays tappable; fabs
    // keeps a mirrored object from giving a negative width.
    const float width = std::max(minimum, size.x * std::fabs(scale.x));
    const float height = std::max(minimum, size.y * std::fabs(scale.y));
    return Rect{centre.x - width / 2, centre.y - height / 2, width, height};
}

bool DemoAdButton::Contains(Vec2 worldPoint) const {
    return WorldBounds()->Contains(worldPoint);
}

void DemoAdButton::Update() {
    const Camera& camera = world().camera();
    for (const PointerEvent& event : world().input().PointerEvents()) {
        const Vec3 at = camera.ScreenToWorldPoint({event.position.x, event.position.y, 0});
        const bool inside = Contains({at.x, at.y});
        switch (event.phase) {
            case PointerPhase::Down:
                // The first finger owns the press; others are ignored until it comes up or is
                // cancelled.
                if (inside && !pressedId_) pressedId_ = event.id;
                break;
            case PointerPhase::Move:
                break;
            case PointerPhase::Up:
                if (pressedId_ == event.id) {
                    pressedId_.reset();
                    // The click may destroy this button (closing its ad): nothing after it.
                    if (inside) {
                        onClick.Invoke();
                        return;
                    }
                }
                break;
            case PointerPhase::Cancel:
                if (pressedId_ == event.id) pressedId_.reset();
                break;
        }
    }
}

void DemoAdButton::Draw(DrawList& list) {
    const Rect box = *WorldBounds();
    const bool pressed = pressedId_.has_value();
    DemoAdPainter::Box(list, box, pressed ? Color::Lerp(fill, Color{0, 0, 0, 1}, 0.2f) : fill,
                       std::min(radius, std::min(box.width, box.height) / 2));
    DemoAdPainter::Label(list, {box.x + 8, box.y, std::max(1.0f, box.width - 16), box.height},
                         label, fontSize, textColor, true);
}

}  // namespace platform
