#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/world.hpp"

// Taps on the demo services' screens the way a player (or the browser automation) does: a
// finger down on the centre of the named object's bounds in one frame and up in the next.
namespace demo_taps {

inline std::optional<platform::Rect> BoundsOf(const platform::GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (std::optional<platform::Rect> bounds = object.ComponentAt(i)->WorldBounds())
            return bounds;
    return std::nullopt;
}

inline void Press(platform::World& world, int finger, platform::PointerPhase phase,
                  platform::Vec2 worldPoint) {
    const platform::Vec3 screen = world.camera().WorldToScreenPoint(platform::Vec3(worldPoint));
    world.input().PushPointer({finger, phase, screen.xy()});
    world.Step(1.0 / 60.0);
}

// False when there is no active object of that name with bounds.
inline bool Tap(platform::World& world, std::string_view name, int finger = 7) {
    platform::GameObject* object = world.Find(name);
    if (!object) return false;
    const std::optional<platform::Rect> bounds = BoundsOf(*object);
    if (!bounds) return false;
    Press(world, finger, platform::PointerPhase::Down, bounds->Center());
    Press(world, finger, platform::PointerPhase::Up, bounds->Center());
    return true;
}

}  // namespace demo_taps
