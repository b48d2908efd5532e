/*
 * Finds the object under a point by scanning the world's active objects from the last visited to
 * the first, returning the first that is a touch target, contains the point and passes the
 * caller's filter. Colliders decide containment if the object has any, otherwise the bounds its
 * other components report. Nothing is cached: each query walks the objects and their components
 * again, so changes to either show in the next call.
 */
#include "platform/touch/touch_picker.hpp"

#include <algorithm>
#include <vector>

#include "platform/engine/component_cast.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/finger.hpp"
#include "platform/touch/touch_collider.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {
namespace {

// Visits the object's live components other than colliders that are enabled.
template <class Visit>
void VisitShapedComponents(const GameObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (component->IsDestroyed() || !component->enabled()) continue;
        // Colliders count through ContainsWorldPoint instead, whatever bounds they might report.
        if (ComponentCast<const TouchCollider>(component)) continue;
        visit(*component);
    }
}

}  // namespace

bool TouchPicker::IsTouchTarget(const GameObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (component->IsDestroyed()) continue;
        if (ComponentCast<const TouchCollider>(component) && component->enabled()) return true;
        if (const auto* target = ComponentCast<const TouchTarget>(component))
            if (target->TakesTouches()) return true;
    }
    return false;
}

// A collider counts as present even while disabled, so an object whose only collider is switched
// off contains no point and does not fall back to its reported bounds. A destroyed one is skipped
// and does not block the fallback.
bool TouchPicker::ShapeContains(const GameObject& object, Vec3 worldPoint) {
    bool hasCollider = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (component->IsDestroyed()) continue;
        if (const auto* collider = ComponentCast<const TouchCollider>(component)) {
            hasCollider = true;
            if (collider->enabled() && collider->ContainsWorldPoint(worldPoint)) return true;
        }
    }
    return !hasCollider && ReportedBoundsContain(object, worldPoint);
}

GameObject* TouchPicker::TopmostAt(const World& world, Vec3 worldPoint,
                                   const platform::Function<bool(const GameObject&)>& accept) {
    std::vector<GameObject*> objects;
    world.VisitObjects([&](GameObject* object) {
        if (object->activeInHierarchy()) objects.push_back(object);
        return true;
    });
    // The visiting order decides what is on top, hence the walk from the back.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject& object = **it;
        if (!IsTouchTarget(object) || !ShapeContains(object, worldPoint)) continue;
        // A refused object does not hide those beneath it; the search goes on.
        if (accept && !accept(object)) continue;
        return &object;
    }
    return nullptr;
}

bool TouchPicker::PressedOn(const Finger& finger, const GameObject& object) {
    const GameObject* start = finger.startObject.get();
    // IsChildOf has to accept the object itself for a direct press to count.
    return start && start->IsChildOf(&object);
}

// Tests each rectangle by itself, not their union: with bounds spanning x 0 to 10 and 20 to 25, a
// point at x = 15 is outside here although ReportedBounds covers it.
bool TouchPicker::ReportedBoundsContain(const GameObject& object, Vec3 worldPoint) {
    bool inside = false;
    VisitShapedComponents(object, [&](const Component& component) {
        if (auto bounds = component.WorldBounds())
            if (bounds->Contains(worldPoint.xy())) inside = true;
    });
    return inside;
}

std::optional<Rect> TouchPicker::ReportedBounds(const GameObject& object) {
    std::optional<Rect> result;
    VisitShapedComponents(object, [&](const Component& component) {
        auto bounds = component.WorldBounds();
        if (!bounds) return;
        if (!result) {
            result = bounds;
            return;
        }
        // All four edges are taken before result is overwritten. Spans of x 0 to 10 and 20 to 25
        // give left 0, right 25 and width 25.
        const float left = std::min(result->x, bounds->x);
        const float bottom = std::min(result->y, bounds->y);
        const float right = std::max(result->x + result->width, bounds->x + bounds->width);
        const float top = std::max(result->y + result->height, bounds->y + bounds->height);
        result = Rect{left, bottom, right - left, top - bottom};
    });
    return result;
}

}  // namespace platform
