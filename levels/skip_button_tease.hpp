#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Button;
}
class LevelBase;

// Teases a player who taps the play screen's skip button while the level is on screen, so
// that the button is never dead: the button wiggles, the level's `bubble` pops up for
// bubbleSeconds and `level` gets a wrong answer at `markSpot` (beside the bubble, so that the
// mark does not hide its words). onPressed fires the moment the button is pressed, so that
// the scene can show at once that pressing does something. A press that reached the hold
// (Held, called by the scene) is no tap and is left alone; any other press that ends, by a
// click or by the finger leaving, fires onLetGoEarly, and a click also teases. Listens from
// creation to destruction only; the button ends upright.
class SkipButtonTease : public platform::Component {
    PLATFORM_COMPONENT(SkipButtonTease, platform::Component)
  public:
    platform::Ref<LevelBase> level;                // where the wrong answer goes
    platform::Ref<platform::GameObject> bubble;    // inactive in the template
    platform::Ref<platform::GameObject> markSpot;  // where the wrong mark shows
    // The button went down (at the touch).
    platform::Event<> onPressed;
    // A press ended before the hold was reached (also when the finger slid off).
    platform::Event<> onLetGoEarly;
    // How long the bubble stays up. Default 2.
    float bubbleSeconds = 2;

    // Creation: listens to the press and the click of UIManager.skipButton.
    void Awake() override;
    // Destruction: stops listening and puts the button upright.
    void OnDestroy() override;

    // The tease itself (also for a click from code).
    void Tease();
    // The press under way has been held long enough: letting go of it is no tap.
    void Held();

    // Notices a press that ended without a click (the finger slid off the button).
    void Update() override;

  private:
    void Pressed();
    void Clicked();
    void HideBubble();
    void LetGoEarly();

    platform::Ref<platform::Button> button_;
    bool pressed_ = false;  // a press under way that has not reached the hold
    bool held_ = false;     // the last press reached the hold
    platform::Tween wiggle_;
    platform::Tween bubbleTimer_;
};
