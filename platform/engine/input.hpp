#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

enum class PointerPhase { Down, Move, Up, Cancel };

// One finger or mouse event (ids are distinct per finger while it is down), in
// screen pixels (x from the left, y from the bottom).
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

// The input the backend pushes before each frame and the game reads during it.
// Pointer and key events are queued, so a tap that starts and ends between two frames is
// not lost; the queue is handed to the frame and cleared when the frame ends.
class Input {
  public:
    // Called by the backend (any time between frames).
    void PushPointer(const PointerEvent& event) { pending_.push_back(event); }
    void PushKeyDown(const std::string& key) { pendingKeys_.push_back(key); }
    void PushKeyUp(const std::string& key) { pendingKeyUps_.push_back(key); }
    // The latest accelerometer sample in units of standard gravity; a phone held upright
    // reads about (0, -1, 0), lying face up about (0, 0, -1).
    void SetAcceleration(Vec3 sample) { acceleration_ = sample; }
    // The game went out of the player's sight (`visible` false: the screen switched off,
    // another app or tab in front) or came back into it (true). A backend usually runs no
    // frames in between, so both may reach the same frame; they are taken in order.
    void PushSight(bool visible) { pendingSight_.push_back(visible); }
    // True once after the game asked for LiftStandInFingers (then false until it asks again).
    bool TakeStandInLift() { return std::exchange(liftStandIns_, false); }

    // Read by the game during a frame.
    Vec3 Acceleration() const { return acceleration_; }
    // The pointer events of this frame, in arrival order.
    const std::vector<PointerEvent>& PointerEvents() const { return frameEvents_; }
    // True when `key` (a DOM key code such as "KeyT" or "Escape") went down this frame.
    bool KeyPressedThisFrame(const std::string& key) const { return framePressed_.contains(key); }
    bool KeyHeld(const std::string& key) const { return held_.contains(key); }
    // True in the first frame after the game went out of sight.
    bool LeftSightThisFrame() const { return leftSight_; }
    // True in the first frame after the game came back into sight from out of it (a report
    // of "visible" while already in sight is not a return).
    bool ReturnedThisFrame() const { return returned_; }
    // False from a report of going out of sight until the next report of coming back.
    bool InSight() const { return inSight_; }

    // Called by the game when what fingers were holding has gone (a level solved or left):
    // asks the backend to lift the fingers it keeps down for the player (a desktop's pinned
    // stand-in fingers). A player's real fingers stay down; a backend without stand-ins
    // ignores it.
    void LiftStandInFingers() { liftStandIns_ = true; }

    // Called by the world: moves the queued events into the frame, and clears them after.
    void BeginFrame();
    void EndFrame();

  private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<std::string> pendingKeys_;
    std::vector<std::string> pendingKeyUps_;
    std::unordered_set<std::string> framePressed_;
    std::unordered_set<std::string> held_;
    Vec3 acceleration_{0, -1, 0};
    std::vector<char> pendingSight_;  // bools: std::vector<bool> costs the web build its own code
    bool inSight_ = true;
    bool leftSight_ = false;
    bool returned_ = false;
    bool liftStandIns_ = false;
};

}  // namespace platform
