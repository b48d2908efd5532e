#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"

// Answers a run of taps that is not the one that works (one knock on a door that wants two),
// so that the try says "not quite" instead of nothing: Count, bound to a TapSequence's
// onCount, shows `bubble` for bubbleSeconds and fires onMissed for a run of any other number
// of taps than `wanted`. The wanted run hides the bubble and ends the cue for good (the door
// is open now). Gives no verdict.
class TapRunCue : public platform::Component {
    PLATFORM_COMPONENT(TapRunCue, platform::Component)
  public:
    int wanted = 2;
    platform::Ref<platform::GameObject> bubble;  // inactive in the template
    float bubbleSeconds = 1.6f;                  // real time
    platform::Event<> onMissed;

    // A run of `taps` taps has ended.
    void Count(int taps);

  private:
    void HideBubble();

    bool done_ = false;
    platform::Tween bubbleTimer_;
};
