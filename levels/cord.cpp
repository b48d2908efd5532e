/*
 * Lays the object along the line between two others, working from their positions anew in every
 * LateUpdate.
 */
#include "levels/cord.hpp"

#include <cmath>
#include <numbers>

#include "platform/ui/rect_transform.hpp"

void Cord::LateUpdate() {
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!from || !to || !rect) return;
    const platform::Vec3 a = from->position();
    const platform::Vec3 b = to->position();
    const platform::Vec3 along = b - a;
    // Ends at (0, 0) and (30, 40) give length 50, centre (15, 20) and about 53 degrees. Depth
    // counts in neither length nor angle.
    const float length = std::hypot(along.x, along.y);
    gameObject().SetPosition((a + b) * 0.5f);
    gameObject().SetLocalRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
    rect->SetSizeDelta({length, rect->sizeDelta.y});
}
