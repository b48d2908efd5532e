#pragma once

#include <cstdint>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

// One finger (or the mouse button) on the screen, as the FingerTracker sees it. Screen
// positions are pixels (x from the left, y from the bottom); world positions are reference
// units. Times are real time (the world's unscaledTime).
//
// A finger lives from its press to the end of the frame after its release: in the frame it is
// lifted it is still listed, with `released` set and its position where it left the screen.
// Hold on to `serial`, never to the Finger itself: the tracker's list changes every frame.
struct Finger {
    // Unique for each press in this world (never reused); 0 is never handed out.
    std::uint64_t serial = 0;
    // The backend's pointer id (distinct between fingers that are down at the same time).
    int id = 0;
    // The lowest slot free when it was pressed: 0 for the first finger down, 1 for a second
    // one while the first is still down, and so on.
    int index = 0;

    Vec2 screenPosition;
    Vec2 startScreenPosition;
    // Where it was at the end of the previous frame (its press position in its first frame).
    Vec2 previousScreenPosition;
    Vec3 worldPosition;
    Vec3 startWorldPosition;

    // Real time of the press, and seconds since then (0 in the frame of the press).
    double startTime = 0;
    float age = 0;

    bool justPressed = false;  // pressed in this frame
    bool released = false;     // lifted or cancelled in this frame
    bool cancelled = false;    // the system took it away (no tap, no drop)
    // It travelled farther than TouchSettings::moveThreshold from its press position at some
    // point (stays true).
    bool moved = false;
    // The press landed on the UI (as answered by the hook the UI layer installs).
    bool startedOverUi = false;
    // The press landed on UI that covers the touch target under it (a popup, a modal view or
    // an outside service's overlay over the level): no touch target takes the finger.
    bool coveredByUi = false;
    // Released in this frame as a tap: short, not moved, not cancelled.
    bool tap = false;
    // For a tap: its place in the run of taps nearby (1 single, 2 double, ...); 0 otherwise.
    int tapCount = 0;

    // The topmost touch target under the press (see TouchPicker), or none.
    Ref<GameObject> startObject;

    Vec2 ScreenDelta() const { return screenPosition - previousScreenPosition; }
    bool IsDown() const { return !released; }
};

}  // namespace platform
