#pragma once

#include "platform/engine/component.hpp"

// The lock over a day of the sign-in calendar that is not open yet, so that a tap on it is
// never dead: the day wiggles (the UiAnimation on the day) and the calendar's note tells for
// a while when it opens ("Day 3 opens tomorrow", "... in 3 days", or that a new calendar
// comes first). Needs a Button on this object; the day is the SignInButton above.
class SignInLockedDay : public platform::Component {
    PLATFORM_COMPONENT(SignInLockedDay, platform::Component)
  public:
    // First frame: listens to the button's click.
    void Start() override;

    // The reaction itself (also for a click from code).
    void Nudge();
};
