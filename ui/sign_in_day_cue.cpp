/*
 * Compares the day button's state with the tag at the end of each frame and acts only when they
 * differ.
 */
#include "ui/sign_in_day_cue.hpp"

#include <string>

#include "platform/i18n/localized_text.hpp"
#include "platform/ui/button.hpp"
#include "ui/sign_in_button.hpp"
#include "ui/sign_in_manager.hpp"

void SignInDayCue::LateUpdate() {
    if (!day_) day_ = GetComponent<SignInButton>();
    if (!day_ || !claimTag) return;
    const bool open = day_->button && day_->button->interactable && !day_->isSigned;
    if (open == claimTag->activeSelf()) return;
    if (open) {
        // The amount is filled in before the tag is activated, so it appears with this day's
        // reward.
        if (auto* text = claimTag->GetComponentInChildren<platform::LocalizedText>(true))
            text->SetToken("coinToken", std::to_string(SignInManager::CalculateReward(day_->day)));
    }
    claimTag->SetActive(open);
}

void SignInDayCue::OnDisable() {
    if (claimTag) claimTag->SetActive(false);
}
