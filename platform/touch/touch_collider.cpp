/*
 * Tests points against a touch shape and reports the shape's world box. FitObject is answered from
 * the bounds TouchPicker reports. Rect and Circle live in local space, so the test brings the
 * point into that space, while the box takes the shape's corners out to world space.
 */
#include "platform/touch/touch_collider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/touch/touch_picker.hpp"

namespace platform {
namespace {

// The determinant is the factor by which the matrix scales areas, so a zero scale on one axis is
// enough to make it 0. A uniform scale of 0.001 gives 1e-6 and still passes.
bool Degenerate(const Affine2& m) {
    return std::fabs(m.a * m.d - m.b * m.c) < 1e-9f;
}

}  // namespace

void TouchCollider::Awake() {
    if ((shape == TouchShape::Rect && (size.x <= 0 || size.y <= 0)) ||
        (shape == TouchShape::Circle && radius <= 0))
        LogWarning("TouchCollider on '" + gameObject().Path() +
                   "' has an empty shape: nothing can touch it");
}

bool TouchCollider::ContainsWorldPoint(Vec3 worldPoint) const {
    const GameObject& object = gameObject();
    if (shape == TouchShape::FitObject)
        return TouchPicker::ReportedBoundsContain(object, worldPoint);
    // Comes before the inverse transform, since a matrix that flattens the plane has no inverse.
    if (Degenerate(object.LocalToWorld())) return false;
    const Vec2 local = object.InverseTransformPoint(worldPoint).xy() - center;
    if (shape == TouchShape::Rect)
        return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
    // Squaring would let a negative radius pass as a positive one, hence the separate test.
    return radius > 0 && local.SquaredLength() <= radius * radius;
}

std::optional<Rect> TouchCollider::WorldBounds() const {
    const GameObject& object = gameObject();
    if (shape == TouchShape::FitObject) return TouchPicker::ReportedBounds(object);
    const Vec2 half = shape == TouchShape::Rect ? size / 2 : Vec2{radius, radius};
    float left = 0, bottom = 0, right = 0, top = 0;
    bool first = true;
    // Under rotation any corner can be the outermost, so all four are taken: a 100 x 100 square
    // turned by 45 degrees gives a box about 141 wide. A circle uses its enclosing square, so its
    // box can be larger than the circle itself.
    for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                              Vec2{-half.x, half.y}}) {
        const Vec3 p = object.TransformPoint(Vec3(center + corner));
        left = first ? p.x : std::min(left, p.x);
        right = first ? p.x : std::max(right, p.x);
        bottom = first ? p.y : std::min(bottom, p.y);
        top = first ? p.y : std::max(top, p.y);
        first = false;
    }
    return Rect{left, bottom, right - left, top - bottom};
}

}  // namespace platform
