/*
 * Clamps the object's local x and y, writing the position only when it changed.
 */
#include "levels/keep_in_box.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"

void KeepInBox::LateUpdate() {
    platform::GameObject& object = gameObject();
    const platform::Vec3 at = object.localPosition();
    platform::Vec3 kept = at;
    // The bounds are sorted because std::clamp needs low <= high: min.x 5 with max.x -5 still
    // allows -5 to 5.
    kept.x = std::clamp(at.x, std::min(min.x, max.x), std::max(min.x, max.x));
    kept.y = std::clamp(at.y, std::min(min.y, max.y), std::max(min.y, max.y));
    if (kept.x != at.x || kept.y != at.y) object.SetLocalPosition(kept);
}
