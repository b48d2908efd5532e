/*
 * Takes over the skip button for the life of the level: Awake removes the skip listener, Start
 * adds components that call StartPlay when the button is held, and OnDestroy undoes both. The
 * instances share skipButtonHolders_, so the normal skip returns only when the last holder is
 * gone. The check leaves the reveal and the verdict to RevealThenPass.
 */
#include "levels/level29.hpp"

#include <algorithm>

#include "levels/reveal_then_pass.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/hold_detector.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_animation.hpp"
#include "ui/ui_manager.hpp"

std::vector<const Level29*> Level29::skipButtonHolders_;

void Level29::Awake() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    skipButton = ui->skipButton;
    if (!skipButton) return;
    skipButton->onClick.RemoveListener(ui, &UIManager::OnSkipLevelButtonClicked);
    skipButtonHolders_.push_back(this);
}

void Level29::Start() {
    // Null when Awake found no UIManager or no button; the level then runs without hold detection.
    if (!skipButton) return;
    platform::GameObject& button = skipButton->gameObject();
    fingerSelection_ = button.AddComponent<platform::TouchSelectable>();
    fingerSelection_->onlySelectingFingers = true;
    holdDetector_ = button.AddComponent<platform::HoldDetector>();
    holdDetector_->ignoreStartedOverUi = false;
    // The detector needs the selection component, so that one is added first.
    holdDetector_->requiredSelectable = fingerSelection_;
    holdDetector_->minimumHoldTime = HoldSeconds;
    holdDetector_->onHeld.AddListener(this, &Level29::StartPlay);
}

void Level29::OnDestroy() {
    const auto held = std::find(skipButtonHolders_.begin(), skipButtonHolders_.end(), this);
    // A level whose Awake found no button was never listed and must not add back a listener it did
    // not remove.
    const bool wasHolding = held != skipButtonHolders_.end();
    if (wasHolding) skipButtonHolders_.erase(held);
    // A level 29 that replaced this one took the skip off already; giving it back would make
    // the button skip during that level.
    UIManager* ui = UIManager::Instance();
    // If levels A and B both hold the button, destroying A leaves B listed and the skip stays off;
    // destroying B empties the list and restores it.
    if (wasHolding && skipButtonHolders_.empty() && skipButton && ui)
        skipButton->onClick.AddListener(ui, &UIManager::OnSkipLevelButtonClicked);
    // Both components were added to the UIManager's button, not to this level's own object, so
    // they have to be removed explicitly.
    if (holdDetector_) world().Destroy(holdDetector_.get());
    if (fingerSelection_) world().Destroy(fingerSelection_.get());
}

void Level29::StartPlay() {
    platform::UiAnimation* animation =
        target ? target->GetComponent<platform::UiAnimation>() : nullptr;
    if (!animation) {
        platform::LogError("Level29: target has no UiAnimation");
        return;
    }
    animation->PlayForward();
}

void Level29::CheckWinCondition() {
    RevealThenPass(*this, girl, boy, girlSprite, boySprite, target);
}
