#pragma once

// Helpers shared by the touch tests: boxes to touch, fingers pushed in screen pixels, and a
// log of notifications. The headless screen is 1080 x 1920, so screen pixels and world units
// coincide unless a test changes the screen.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/touch/finger_tracker.hpp"
#include "platform/touch/touch_collider.hpp"
#include "tests/support/world_fixture.hpp"

namespace touch_test {

using platform::FingerTracker;
using platform::GameObject;
using platform::PointerPhase;
using platform::TouchCollider;
using platform::TouchShape;
using platform::Vec2;
using platform::Vec3;

class TouchFixture : public WorldFixture {
  protected:
    // The tracker sees only the frames stepped after it exists.
    TouchFixture() { world->Get<FingerTracker>(); }

    // A root object at `at` with a rectangular collider of `size`.
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size = {200, 200},
                    GameObject* parent = nullptr) {
        GameObject* object = world->CreateObject(name, parent);
        object->SetPosition(Vec3(at));
        auto* collider = object->AddComponent<TouchCollider>();
        collider->shape = TouchShape::Rect;
        collider->size = size;
        return object;
    }

    void Down(int id, Vec2 at) { world->input().PushPointer({id, PointerPhase::Down, at}); }
    void Move(int id, Vec2 at) { world->input().PushPointer({id, PointerPhase::Move, at}); }
    void Up(int id, Vec2 at) { world->input().PushPointer({id, PointerPhase::Up, at}); }
    void Cancel(int id) { world->input().PushPointer({id, PointerPhase::Cancel, {0, 0}}); }

    // A quick tap: pressed for `seconds`, then released where it was pressed.
    void Tap(int id, Vec2 at, double seconds = 0.1) {
        Down(id, at);
        Step();
        RunFor(seconds);
        Up(id, at);
        Step();
    }

    // Moves a pressed finger from `from` to `to` over `frames` frames, one move per frame.
    void Drag(int id, Vec2 from, Vec2 to, int frames = 10) {
        for (int i = 1; i <= frames; ++i) {
            Move(id, from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
    }

    // Twists a pressed finger around `centre` at `radius`, from `startDegrees` by
    // `turnDegrees`, in steps of at most 5 degrees, one per frame.
    void Twist(int id, Vec2 centre, float radius, float startDegrees, float turnDegrees) {
        const int steps = static_cast<int>(std::ceil(std::fabs(turnDegrees) / 5.0f));
        for (int i = 1; i <= steps; ++i) {
            const float degrees = startDegrees + turnDegrees * static_cast<float>(i) / steps;
            Move(id, At(centre, radius, degrees));
            Step();
        }
    }

    static Vec2 At(Vec2 centre, float radius, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return centre + Vec2{std::cos(radians), std::sin(radians)} * radius;
    }

    FingerTracker& Tracker() { return world->Get<FingerTracker>(); }

    std::vector<std::string> events;
};

}  // namespace touch_test
