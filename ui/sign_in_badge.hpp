#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Text;
}

// The badge on the home view's sign-in button: shown, with the number of days to claim,
// while the calendar has a day the player can claim now. Checked each time the button is
// enabled (the home view comes back) and when the calendar changes.
class SignInBadge : public platform::Component {
    PLATFORM_COMPONENT(SignInBadge, platform::Component)
  public:
    platform::Ref<platform::GameObject> badge;  // inactive in the scene
    platform::Ref<platform::Text> badgeText;    // the number of days to claim

    void OnEnable() override;
    void OnDisable() override;
    // First frame: again, after the calendar's own start step has run.
    void Start() override { Refresh(); }

    void Refresh();
};
