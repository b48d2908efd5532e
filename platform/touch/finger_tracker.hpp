#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/touch/finger.hpp"
#include "platform/touch/touch_settings.hpp"

namespace platform {

// Turns the frame's pointer events into fingers, and tells the gestures about them.
// A world system: world.Get<FingerTracker>(), created by the first touch component that
// needs it. Main thread only.
//
// Each frame, in the world's BeforeUpdate (so before any component's Update), it drops the
// fingers released in the previous frame, applies the frame's pointer events in arrival order,
// then raises, for the fingers concerned and in press order:
//   onFingerDown   for each finger pressed in this frame,
//   onFingerUpdate for every finger, once, after all of the frame's movements (also in the
//                  frame of its release, at its release position),
//   onFingerUp     for each finger lifted or cancelled in this frame.
// A press and release between two frames gives all three in that order. Listeners read the
// finger during the call only; changes to listener lists during a dispatch apply after it.
//
// Whether a point is over the UI is answered by a hook that the UI layer installs
// (SetOverUiQuery); without one no finger starts over the UI. The touch library never
// includes the UI library.
class FingerTracker final : public WorldSystem {
  public:
    // True when a UI element that takes touches lies under the point (screen pixels).
    using OverUiQuery = platform::Function<bool(Vec2 screenPoint)>;
    // True when the UI shows something at the point that lies over `target` and is not part
    // of it (a popup, a modal view, an outside service's overlay).
    using CoversTargetQuery = platform::Function<bool(Vec2 screenPoint, const GameObject& target)>;

    TouchSettings settings;

    Event<Finger> onFingerDown;
    Event<Finger> onFingerUpdate;
    Event<Finger> onFingerUp;

    // Installs (or, with an empty function, removes) the UI layer's answer to "is this point
    // over the UI?". Read once per press, when the finger goes down.
    void SetOverUiQuery(OverUiQuery query) { overUi_ = std::move(query); }
    bool IsOverUi(Vec2 screenPoint) const { return overUi_ && overUi_(screenPoint); }
    // Installs the UI layer's answer to "does the UI cover this touch target here?", read
    // once per press on a target: a covered press (Finger::coveredByUi) is taken by no
    // touch target.
    void SetCoversTargetQuery(CoversTargetQuery query) { coversTarget_ = std::move(query); }

    // The fingers down, plus those released in this frame, in press order.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    // The finger with this serial while it is listed; nullptr once it is gone.
    const Finger* Find(std::uint64_t serial) const;
    // How many fingers are down (released ones not counted).
    int DownCount() const;

    void BeforeUpdate(World& world) override;

  private:
    Finger* FindDown(int id);
    int FreeIndex() const;
    void Press(World& world, const PointerEvent& event);
    void MoveTo(World& world, Finger& finger, Vec2 screenPoint) const;
    // Marks a finger released in this frame as a tap, and counts it into its run.
    void Classify(Finger& finger, double now);

    std::vector<Finger> fingers_;
    OverUiQuery overUi_;
    CoversTargetQuery coversTarget_;
    std::uint64_t nextSerial_ = 1;
    // The last tap, so that the next one nearby can continue its run.
    bool hasLastTap_ = false;
    double lastTapTime_ = 0;
    Vec3 lastTapPosition_;
    int lastTapCount_ = 0;
};

}  // namespace platform
