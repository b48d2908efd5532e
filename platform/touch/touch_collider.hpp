#pragma once

#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

enum class TouchShape {
    // The rectangles that the object's other components report as their bounds (a UI
    // rectangle, an image): a collider that follows the object's size.
    FitObject,
    Rect,    // `size` around `center`, in the object's local space
    Circle,  // `radius` around `center`, in the object's local space (an ellipse when scaled
             // unevenly)
};

// What a finger can touch on an object. An object carrying an enabled TouchCollider is a
// touch target (see TouchPicker): it can be picked, a drop can land on it, and it hides the
// targets drawn below it. A disabled collider makes its object untouchable.
//
// Touch components (TouchSelectable, Dial, ...) on an object without a collider use the
// object's reported bounds, as FitObject does.
class TouchCollider : public Component {
    PLATFORM_COMPONENT(TouchCollider, Component)
  public:
    TouchShape shape = TouchShape::FitObject;
    Vec2 size{100, 100};  // Rect: width x height, local units
    float radius = 50;    // Circle: local units
    Vec2 center;          // Rect and Circle: the shape's centre in local space

    // True when the shape contains the point (world units). A collider on an object scaled to
    // nothing contains nothing.
    bool ContainsWorldPoint(Vec3 worldPoint) const;

    void Awake() override;
    // The shape's axis-aligned box in world units.
    std::optional<platform::Rect> WorldBounds() const override;
};

}  // namespace platform
