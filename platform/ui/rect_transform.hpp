#pragma once

#include <array>
#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

class GameObject;

// Places a UI element in its parent's rectangle.
//
// The parent rectangle is the parent's RectTransform rect; for a root object it is the
// reference area (0, 0)-(1080, 1920) in world units; under a parent without a RectTransform
// it is an empty rectangle at the parent's origin (anchors then collapse onto that point, so
// anchoredPosition is an offset from the parent and sizeDelta is the size).
//
// Anchors are fractions of the parent rectangle (0 = left/bottom edge, 1 = right/top edge).
// With both anchors equal, the element has the fixed size sizeDelta; with anchors apart, it
// stretches with the parent and sizeDelta is added to the stretched size (negative shrinks).
// anchoredPosition moves the pivot away from the anchors' reference point (the point between
// the anchors at the pivot's fractions). The pivot (fractions of the element's own rect) is
// the element's origin: the layout writes the object's local position so that its world
// position is the pivot point, and scaling and rotation happen about it.
//
// Layout runs when the component is enabled, after every setter below (for the element and
// everything under it), and every frame in LateUpdate, so writing the public fields directly
// takes effect by the end of the frame. The object's position is the pivot's place, and the
// two are kept as one: moving the object by its position (a drag, SetParent keeping the world
// position) moves anchoredPosition with it at the next layout. When the layout first runs, a
// non-zero local position that the object already has (given in data, or by Instantiate at a
// position) is kept, and anchoredPosition is set to match it.
class RectTransform : public Component {
    PLATFORM_COMPONENT(RectTransform, Component)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // The RectTransform of `object`, added (with the defaults above) when it has none.
    static RectTransform* Require(GameObject& object);

    // --- Geometry ---
    // Width and height, never negative.
    Vec2 size() const;
    // The element's rectangle in its own local space: the pivot is at (0, 0).
    Rect rect() const;
    // The parent rectangle in the parent's local space (see above).
    Rect ParentRect() const;
    // The four corners in world units, in this order: bottom-left, top-left, top-right,
    // bottom-right (clockwise from the lower left, as seen on screen before any rotation).
    // Taken from where the object is now, scale and rotation of it and its parents included.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The axis-aligned box around the world corners.
    Rect WorldRect() const;
    // True when `world` lies inside the (possibly rotated) rectangle, edges included.
    bool ContainsWorldPoint(Vec2 world) const;

    // --- Setters: change the field and lay out this element and everything under it. ---
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetPivot(Vec2 pivot);
    // A fixed-size element at `anchor` of the parent, its pivot `position` from that point.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
    // Stretched over the whole parent rect, inset by the given margins (reference units).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // A runtime offset of the pivot in the parent's local units, added after layout and not
    // part of the element's data: animations (a view sliding in, a shake) move the element
    // with it without changing its layout. Default (0, 0).
    Vec2 animationOffset() const { return animationOffset_; }
    void SetAnimationOffset(Vec2 offset);

    // Lays out this element, then every RectTransform under it (inactive ones included).
    void Relayout();
    // Lays out this element only.
    void ApplyLayout();

    std::optional<Rect> WorldBounds() const override { return WorldRect(); }

    void OnEnable() override { ApplyLayout(); }
    void LateUpdate() override { ApplyLayout(); }

  private:
    // The pivot's place in the parent's local space, from the fields and the offset.
    Vec2 PivotPosition() const;

    Vec2 animationOffset_{0, 0};
    Vec2 placedAt_{0, 0};  // the local position the last layout wrote
    bool placed_ = false;
};

}  // namespace platform
