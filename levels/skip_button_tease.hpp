#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Button;
}
class LevelBase;

// Teases a player who taps the play screen's skip button while the level is on screen, so
// that the button is never dead: the button wiggles, the level's `bubble` pops up for
// bubbleSeconds and `level` gets a wrong answer at `markSpot` (beside the bubble, so that the
// mark does not hide its words). A press held for holdSeconds
// or longer is no tap and is left alone. Listens from creation to destruction only; the
// button ends upright.
class SkipButtonTease : public platform::Component {
  public:
    platform::Ref<LevelBase> level;                // where the wrong answer goes
    platform::Ref<platform::GameObject> bubble;    // inactive in the template
    platform::Ref<platform::GameObject> markSpot;  // where the wrong mark shows
    // A press at least this long (seconds, real time) is not teased. Default 1.5.
    float holdSeconds = 1.5f;
    // How long the bubble stays up. Default 2.
    float bubbleSeconds = 2;

    // Creation: listens to the press and the click of UIManager.skipButton.
    void Awake() override;
    // Destruction: stops listening and puts the button upright.
    void OnDestroy() override;

    // The tease itself (also for a click from code).
    void Tease();

  private:
    void Pressed();
    void Clicked();
    void HideBubble();

    platform::Ref<platform::Button> button_;
    double pressedAt_ = 0;
    bool pressed_ = false;
    platform::Tween wiggle_;
    platform::Tween bubbleTimer_;
};
