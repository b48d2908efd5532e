#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/tween/tween.hpp"

// The line under the sign-in calendar's heading, on the LocalizedText of its object: which
// day to tap and what it pays; or, with nothing to claim, which day opens next and on what
// date (tomorrow said as such); or the date a new calendar starts. Rewritten each time it is
// enabled (the sign-in view opens) and when the calendar changes (a day claimed). Tell shows
// another line for a while (a locked day saying when it opens), then the note comes back.
class SignInNote : public platform::Component {
    PLATFORM_COMPONENT(SignInNote, platform::Component)
  public:
    // Seconds of real time a line given to Tell stays. Default 2.5.
    float tellSeconds = 2.5f;

    // Listens to SignInManager::onCalendarChanged and shows the note.
    void OnEnable() override;
    void OnDisable() override;

    // Shows the calendar's state now.
    void Refresh();
    // Shows the translation of `key` with the tokens `dayToken` = day and `daysToken` =
    // days for tellSeconds, then the calendar's state again.
    void Tell(const std::string& key, int day, long days);

  private:
    platform::Tween back_;
};
