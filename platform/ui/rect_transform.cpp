/*
 * Works out an element's rectangle from its anchors, size and pivot, and writes the pivot's place
 * into the object's local position. Sizes are computed afresh from the fields on each call, going
 * up through the parents. ApplyLayout is where the position is written; placedAt_ keeps what it
 * wrote, so a different position later is read as a move from outside. The setters therefore run
 * ApplyLayout before changing a field and Relayout after it. World queries read the object's
 * current transform instead, so fields written directly may not be fully reflected there before
 * the next layout.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <functional>

#include "platform/engine/camera.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/game_object.hpp"

namespace platform {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vec2 Corner(const Rect& r, float fx, float fy) {
    return {r.x + r.width * fx, r.y + r.height * fy};
}

// Cross product sign of (b - a) x (p - a).
float Side(Vec2 a, Vec2 b, Vec2 p) {
    // Positive when p is to the left of the line from a to b, 0 on it: a (0, 0), b (1, 0), p (0,
    // 1) gives 1.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

RectTransform* RectTransform::Require(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return existing;
    return object.AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return {0, 0, Camera::ReferenceWidth, Camera::ReferenceHeight};
    // Calls rect(), which asks for its own parent's rectangle in turn, so the cost grows with the
    // depth of the tree.
    if (const auto* parentRect = parent->GetComponent<RectTransform>()) return parentRect->rect();
    return {};
}

Vec2 RectTransform::size() const {
    const Rect parent = ParentRect();
    // Anchors 0 and 1 in a parent 1080 wide with sizeDelta -40 give 1040; with -1200 the result
    // stops at 0.
    return {std::max(0.0f, (anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x),
            std::max(0.0f, (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y)};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::PivotPosition() const {
    const Rect parent = ParentRect();
    const Vec2 low = Corner(parent, anchorMin.x, anchorMin.y);
    const Vec2 high = Corner(parent, anchorMax.x, anchorMax.y);
    // The pivot serves as the fraction between the anchors: for anchors at 0 and 1080 and pivot
    // 0.5 the reference point is 540, and both offsets are added to that.
    return Lerp(low, high, pivot) + anchoredPosition + animationOffset_;
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const GameObject& object = gameObject();
    // As TransformPoint does for each corner, with the object's transform found once.
    const Affine2 m = object.LocalToWorld();
    // Adding 0 turns a negative zero into a plain one.
    const float z = object.position().z + 0.0f;
    const auto corner = [&](float fx, float fy) {
        const Vec2 p = Corner(r, fx, fy);
        return Vec3(m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f, z);
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const auto c = GetWorldCorners();
    // Inside a convex quad: on the same side of all four edges (either winding, since a
    // mirrored parent reverses it).
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float side = Side(c[i].xy(), c[(i + 1) % 4].xy(), world);
        anyPositive = anyPositive || side > 0;
        anyNegative = anyNegative || side < 0;
    }
    const Vec2 s = size();
    // With no size all corners coincide and every side is 0, so without this test any point would
    // count as inside.
    if (s.x <= 0 || s.y <= 0) return false;
    return !(anyPositive && anyNegative);
}

void RectTransform::ApplyLayout() {
    GameObject& object = gameObject();
    const Vec3 local = object.localPosition();
    if (!placed_) {
        placed_ = true;
        // Chooses anchoredPosition so that PivotPosition gives the existing place: a pivot at 540
        // and a position of 600 add 60. A position of (0, 0) counts as not given.
        if (local.x != 0 || local.y != 0) anchoredPosition += local.xy() - PivotPosition();
    } else if (local.x != placedAt_.x || local.y != placedAt_.y) {
        // Measured from the last written place, not from the new PivotPosition, so a drag and a
        // parent's resize in the same frame both count. Placed at 540 and dragged to 560 adds 20.
        anchoredPosition += local.xy() - placedAt_;
    }
    placedAt_ = PivotPosition();
    object.SetLocalPosition({placedAt_.x, placedAt_.y, local.z});
}

void RectTransform::Relayout() {
    ApplyLayout();
    platform::Function<void(GameObject&)> down = [&down](GameObject& o) {
        for (std::size_t i = 0; i < o.ChildCount(); ++i) {
            GameObject* child = o.Child(i);
            if (auto* childRect = child->GetComponent<RectTransform>()) childRect->ApplyLayout();
            // Goes on below children without a RectTransform too, since elements may sit deeper
            // under them.
            down(*child);
        }
    };
    down(gameObject());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    ApplyLayout();  // takes in any move made from outside before the fields change
    anchorMin = min;
    anchorMax = max;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    ApplyLayout();
    anchoredPosition = position;
    Relayout();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    ApplyLayout();
    sizeDelta = delta;
    Relayout();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    ApplyLayout();
    pivot = newPivot;
    Relayout();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 elementSize, Vec2 elementPivot) {
    ApplyLayout();
    // With equal anchors the stretched part of the size is 0, so sizeDelta is the size itself.
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = elementSize;
    pivot = elementPivot;
    Relayout();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    ApplyLayout();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // For left 100 and right 20 in a parent 1080 wide, the width is 960 and the centre moves by 40
    // to 580, so the element spans 100 to 1060.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    Relayout();
}

void RectTransform::SetAnimationOffset(Vec2 offset) {
    ApplyLayout();
    animationOffset_ = offset;
    // The first call took in outside moves under the old offset, so this one writes the new place
    // without changing anchoredPosition. Children need no layout: their parent's size is the same.
    ApplyLayout();
}

}  // namespace platform
