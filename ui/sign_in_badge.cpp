/*
 * Follows the calendar only while enabled, and on each refresh takes a new outlook to set the
 * badge.
 */
#include "ui/sign_in_badge.hpp"

#include <string>

#include "platform/ui/text.hpp"
#include "ui/sign_in_manager.hpp"
#include "ui/sign_in_outlook.hpp"

void SignInBadge::OnEnable() {
    SignInManager::FollowCalendar(this, &SignInBadge::Refresh, true);
}

void SignInBadge::OnDisable() {
    SignInManager::FollowCalendar(this, &SignInBadge::Refresh, false);
}

void SignInBadge::Refresh() {
    const SignInOutlook outlook = SignInOutlook::Now();
    const bool ready = outlook.kind == SignInOutlook::Kind::Ready;
    if (badge) badge->SetActive(ready);
    // The number is left as it was when nothing is ready, since the badge is hidden then.
    if (badgeText && ready) badgeText->SetText(std::to_string(outlook.readyDays));
}
