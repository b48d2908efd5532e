/*
 * Measures the view's right edge in world units once at start and moves the object sideways by the
 * difference.
 */
#include "levels/park_beyond_screen_edge.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"

void ParkBeyondScreenEdge::Start() {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) {
        platform::LogError("ParkBeyondScreenEdge: the object has no RectTransform");
        return;
    }
    const platform::Camera& camera = world().camera();
    const platform::Rect view = camera.ViewRect();
    const float edge = camera.ScreenToWorldPoint(platform::Vec3(view.x + view.width, 0, 0)).x;
    // With the edge at 500, gap 20 and the left side at 300, the shift is 220 and the left side
    // lands on 520.
    const float shift = edge + gap - rect->WorldRect().x;
    gameObject().SetPosition(gameObject().position() + platform::Vec3(shift, 0, 0));
}
