#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

// Feedback for a turn-over riddle, beside its level on the root of the template: while the
// phone is turned past halfway towards `down` but held too upright to count (the in-screen
// part of gravity at TurnedInScreenLimit or more), `bubble` shows and `mover` leans and
// sloshes towards `lean`, so the player sees the turn is nearly right and tips the phone
// back. With a `steeperBubble`, a phone lying tipped back but sloped only a little towards
// `down` gets the other half of the feedback: that bubble shows and `mover` rolls towards
// `roll` in proportion to the slope, so a gentle slope is seen to work and only needs to be
// steeper. It reads the frame's accelerometer sample and decides nothing: the verdict stays
// with the level, and after the level has passed the nudge rests.
class TipBackNudge : public platform::Component {
    PLATFORM_COMPONENT(TipBackNudge, platform::Component)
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
    // Shown while the phone lies tipped back but sloped too little (hidden at start); none
    // leaves such a phone without feedback.
    platform::Ref<platform::GameObject> steeperBubble;
    // The slope along `down` (g) above which a tipped-back phone counts as sloped (strictly).
    float steeperFrom = 0.3f;
    // The slope along `down` (g) at which the roll is all of `roll`: the level's own bound.
    float steepEnough = 0.6f;
    platform::Vec3 roll{0, 0, 0};  // mover's offset when sloped steepEnough (world units)

    void Start() override;
    // Every frame: whether to nudge on this sample, then the lean eased towards it.
    void Update() override;

    // True when `sample` is turned past `halfway` along `down` but too upright to count.
    bool Nudges(platform::Vec3 sample) const;
    // True when `sample` lies tipped back, sloped past `steeperFrom` along `down` but not yet
    // `steepEnough`; always false without a steeperBubble.
    bool AsksSteeper(platform::Vec3 sample) const;

  private:
    float Along(platform::Vec3 sample) const;

    platform::Vec3 rest{0, 0, 0};  // mover's place when the lean began
    float restRotation = 0;
    float amount = 0;  // 0 at rest, 1 at the full lean
    float rolled = 0;  // 0 at rest, 1 at the full roll
};
