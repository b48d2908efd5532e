/*
 * Turns the calendar's current outlook into one translated line. Enabling subscribes Refresh to
 * the calendar's event and runs it at once; Tell puts another line in its place and starts a
 * timer, back_, that leads back to Refresh.
 */
#include "ui/sign_in_note.hpp"

#include <string>

#include "platform/i18n/localized_text.hpp"
#include "platform/tween/invoke.hpp"
#include "ui/sign_in_manager.hpp"
#include "ui/sign_in_outlook.hpp"
#include "ui/sign_in_words.hpp"

void SignInNote::OnEnable() {
    SignInManager::FollowCalendar(this, &SignInNote::Refresh, true);
}

void SignInNote::OnDisable() {
    SignInManager::FollowCalendar(this, &SignInNote::Refresh, false);
}

void SignInNote::Tell(const std::string& key, int day, long days) {
    auto* text = GetComponent<platform::LocalizedText>();
    if (!text) return;
    text->SetToken("dayToken", std::to_string(day));
    text->SetToken("daysToken", std::to_string(days));
    text->SetTranslationName(key);
    // An older timer would cut the new line short: a second Tell 2 seconds into a 2.5-second one
    // would vanish after half a second.
    back_.Kill();
    back_ = platform::Invoke(this, tellSeconds, &SignInNote::Refresh);
}

void SignInNote::Refresh() {
    // A calendar change during a Tell ends that line early, so its timer has nothing left to do.
    back_.Kill();
    auto* text = GetComponent<platform::LocalizedText>();
    if (!text) return;
    const SignInOutlook outlook = SignInOutlook::Now();
    text->SetToken("dayToken", std::to_string(outlook.day));
    text->SetToken("countToken", std::to_string(outlook.readyDays));
    // With a new calendar ahead, day is 0 and this token holds the plain base.
    text->SetToken("coinToken", std::to_string(SignInManager::CalculateReward(outlook.day)));
    text->SetToken("dateToken", SignInWords::Date(world(), outlook.date));
    switch (outlook.kind) {
        case SignInOutlook::Kind::Ready:
            text->SetTranslationName(outlook.readyDays > 1 ? "SignInNoteReadyMore"
                                                           : "SignInNoteReady");
            break;
        case SignInOutlook::Kind::NextDay:
            text->SetTranslationName(outlook.daysAway == 1 ? "SignInNoteTomorrow"
                                                           : "SignInNoteLater");
            break;
        case SignInOutlook::Kind::NewCalendar:
            text->SetTranslationName("SignInNoteNewCalendar");
            break;
    }
}
