/*
 * Answers a tap on a locked day in two independent steps: the day wiggles if it has an animation,
 * then the note, if the scene has one, gets a message chosen by the opening date.
 */
#include "ui/sign_in_locked_day.hpp"

#include <string>

#include "platform/calendar/today.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_animation.hpp"
#include "ui/sign_in_button.hpp"
#include "ui/sign_in_manager.hpp"
#include "ui/sign_in_note.hpp"
#include "ui/sign_in_outlook.hpp"

void SignInLockedDay::Start() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.AddListener(this, &SignInLockedDay::Nudge);
}

void SignInLockedDay::Nudge() {
    const SignInButton* day = gameObject().GetComponentInParent<SignInButton>();
    if (!day) return;
    if (auto* wiggle = day->GetComponent<platform::UiAnimation>()) wiggle->Play();
    SignInNote* note = world().FindObjectOfType<SignInNote>();
    if (!note) return;
    const platform::LocalDate today = platform::Today();
    const platform::LocalDate opens =
        SignInOutlook::OpensOn(day->day, SignInManager::LoadStartDate());
    const long away = platform::DaysBetween(today, opens);
    // The first start in another month starts a new calendar before a day of it opens.
    const bool newCalendarFirst = opens.month != today.month || opens.year != today.year;
    // The change of month is tested first: on 31 January a day opening on 1 February is one day
    // away, yet the new calendar is announced, not "tomorrow". Within one month, 1 day away gives
    // "tomorrow" and 3 the count of days.
    note->Tell(newCalendarFirst ? "SignInLockedNewCalendar"
               : away <= 1      ? "SignInLockedTomorrow"
                                : "SignInLockedInDays",
               day->day, away);
}
