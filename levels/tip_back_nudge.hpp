#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

// Feedback for a turn-over riddle, beside its level on the root of the template: while the
// phone is turned past halfway towards `down` but held too upright to count (the in-screen
// part of gravity at TurnedInScreenLimit or more), `bubble` shows and `mover` leans and
// sloshes towards `lean`, so the player sees the turn is nearly right and tips the phone
// back. It reads the frame's accelerometer sample and decides nothing: the verdict stays
// with the level, and after the level has passed the nudge rests.
class TipBackNudge : public platform::Component {
  public:
    // The screen direction (x, y; unit length) that the turn brings down, e.g. (0, 1) for
    // upside down, (-1, 0) for onto the left edge.
    platform::Vec3 down{0, 1, 0};
    // How far gravity must point along `down` (g) for the phone to count as turned halfway.
    float halfway = 0.5f;
    platform::Ref<platform::GameObject> bubble;  // shown while nudging (hidden at start)
    platform::Ref<platform::GameObject> mover;   // the water or ball that leans
    platform::Vec3 lean{0, 0, 0};                // mover's offset at the full lean (world units)
    float slosh = 6;                             // degrees mover rocks either way at full lean

    void Start() override;
    // Every frame: whether to nudge on this sample, then the lean eased towards it.
    void Update() override;

    // True when `sample` is turned past `halfway` along `down` but too upright to count.
    bool Nudges(platform::Vec3 sample) const;

  private:
    platform::Vec3 rest{0, 0, 0};  // mover's place when the lean began
    float restRotation = 0;
    float amount = 0;  // 0 at rest, 1 at the full lean
};
