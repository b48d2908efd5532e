#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

// One day of the sign-in calendar. Its day is the first number in its object's name
// ("Day3"). Each time it becomes active (each time the sign-in view opens) it shows its
// reward and whether the day is locked, open or signed; a tap on an open day pays it, with
// the coins flying to the counter, and marks it signed.
class SignInButton : public platform::Component {
    PLATFORM_COMPONENT(SignInButton, platform::Component)
  public:
    platform::Ref<platform::GameObject> signedObj;  // shown once the day is signed
    platform::Ref<platform::GameObject> lockedObj;  // shown while the day is not open yet
    platform::Ref<platform::Text> rewardText;       // "x " + the reward
    bool isSigned = false;
    int day = 0;
    platform::Ref<platform::Button> button;  // the button on this object (creation)

    // Creation: finds the button.
    void Awake() override;
    // Refreshes the day's look.
    void OnEnable() override;
    // First frame: a tap on the button calls OnButtonClick with the day of the moment.
    void Start() override;

    // Signs `day` and makes the button non-interactive.
    void OnButtonClick(int day);
    // As SignInManager::SignIn, showing the signed mark and flying the coins from the button.
    void SignIn(int day, bool isRemedy);

  private:
    void Refresh();
};
