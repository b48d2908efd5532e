#pragma once

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Image;
}

// Level 14: turn the phone onto its left edge, tipped back, so the ball rolls into the hole.
// Every frame the accelerometer sample is tested; the first time the phone is turned,
// `target` shows `sprite` and the level passes there.
class Level14 : public LevelBase {
    PLATFORM_COMPONENT(Level14, LevelBase)
  public:
    // Bound of the left-edge test, in g (the sample's x must be below it).
    float flipThreshold = -0.6f;
    // Set when the turn is detected; the turn acts once.
    bool isShaked = false;
    platform::Ref<platform::Image> target;  // the picture that changes and marks the answer
    std::string sprite;                     // the picture shown after the turn

    // The turn test on this frame's sample: x below flipThreshold and the in-screen part
    // shorter than TurnedInScreenLimit, both strict. Keeps no state.
    bool OnFlipDetect() const;
    // Every frame: the turn test; the first pass acts (see the class comment).
    void Update() override;
    // The verdict comes from the turn; the check itself does nothing.
    void CheckWinCondition() override;
    // OnCorrectAnswer(markAt), for the template.
    void Correct(platform::GameObject* markAt);
};
