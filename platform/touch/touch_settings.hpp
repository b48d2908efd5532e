#pragma once

namespace platform {

// Thresholds shared by the finger tracker and the gestures built on it. Distances are in
// reference units (world units: the portrait area is 1080 x 1920), so they mean the same on
// every screen; times are seconds of real time, so gestures work while the game is paused.
struct TouchSettings {
    // A press that travels farther than this from where it started has moved: it is no tap.
    float moveThreshold = 40;
    // A press is a tap when it is released within this time without having moved.
    float tapMaxDuration = 0.3f;
    // A tap continues the previous tap's run when it is pressed within this time after that
    // tap's release...
    float tapWindow = 0.35f;
    // ...and within this distance of it (for Finger::tapCount; TapSequence counts per object).
    float tapRadius = 100;
};

}  // namespace platform
