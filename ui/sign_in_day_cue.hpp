#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

class SignInButton;

// Makes an open day of the sign-in calendar ask to be tapped: its `claimTag` (a pulsing tag
// that reads "Claim +20") shows while the day can be claimed, that is while the day's
// button takes taps, and goes the moment it is claimed.
class SignInDayCue : public platform::Component {
    PLATFORM_COMPONENT(SignInDayCue, platform::Component)
  public:
    platform::Ref<platform::GameObject> claimTag;  // inactive in the template

    void LateUpdate() override;
    void OnDisable() override;

  private:
    platform::Ref<SignInButton> day_;
};
