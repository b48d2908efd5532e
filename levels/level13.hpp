#pragma once

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Image;
}

// Level 13: turn the phone upside down, tipped back, to pour the bottle out. Every frame the
// accelerometer sample is tested; the first time the phone is turned, the bottle shows
// `sprite` and the level passes there.
class Level13 : public LevelBase {
    PLATFORM_COMPONENT(Level13, LevelBase)
  public:
    // Bound of the upside-down test, in g (the sample's y must be above it).
    float flipThreshold = 0.5f;
    // Set when the turn is detected; the turn acts once.
    bool isShaked = false;
    platform::Ref<platform::Image> bottle;  // the picture that changes and marks the answer
    std::string sprite;                     // the picture shown after the turn

    // The turn test on this frame's sample: y above flipThreshold and the in-screen part
    // shorter than TurnedInScreenLimit, both strict. Keeps no state.
    bool OnFlipDetect() const;
    // Every frame: the turn test; the first pass acts (see the class comment).
    void Update() override;
    // The verdict comes from the turn; the check itself does nothing.
    void CheckWinCondition() override;
    // OnCorrectAnswer(target), for the template.
    void Correct(platform::GameObject* target);
};
