#pragma once

#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/support/world_fixture.hpp"

// A world for UI tests, with fingers placed in world units (converted to screen pixels by
// the camera, as the backend's would be).
class UiFixture : public WorldFixture {
  protected:
    platform::Vec2 ToScreen(platform::Vec2 at) const {
        return world->camera().WorldToScreenPoint(platform::Vec3(at)).xy();
    }
    void Finger(int id, platform::PointerPhase phase, platform::Vec2 at) {
        world->input().PushPointer({id, phase, ToScreen(at)});
    }
    void Down(platform::Vec2 at, int id = 1) { Finger(id, platform::PointerPhase::Down, at); }
    void MoveTo(platform::Vec2 at, int id = 1) { Finger(id, platform::PointerPhase::Move, at); }
    void Up(platform::Vec2 at, int id = 1) { Finger(id, platform::PointerPhase::Up, at); }
    // Down in one frame, up in the next, at the same place.
    void Tap(platform::Vec2 at, int id = 1) {
        Down(at, id);
        Step();
        Up(at, id);
        Step();
    }
    // The centre of an object's rectangle, in world units.
    static platform::Vec2 CentreOf(const platform::GameObject& object) {
        return object.GetComponent<platform::RectTransform>()->WorldRect().Center();
    }
    static platform::Vec2 CentreOf(const platform::Component& component) {
        return CentreOf(component.gameObject());
    }
};
