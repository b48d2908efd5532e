/*
 * Shows the language's object and locks dragging on the first frame, then tests the accelerometer
 * every frame until the first shake plays the animation and unlocks dragging. The typewriter
 * setting belongs to the UIManager's title, not to this level, so OnDestroy has to undo what Start
 * did.
 */
#include "levels/level8.hpp"

#include "core/data.hpp"
#include "levels/shake_test.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/touch/drag_follow.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "ui/ui_manager.hpp"

void Level8::Awake() {
    if (platform::GameObject* service = world().FindWithTag(Data::localizationUI))
        localization = service->GetComponent<platform::Localization>();
}

void Level8::Start() {
    // Has to come before the search below, which covers active objects only: a DragFollow inside
    // the still inactive language object would be missed.
    SwitchObj();
    dragMover = gameObject().GetComponentInChildren<platform::DragFollow>();
    if (dragMover) dragMover->SetEnabled(false);
    SetTitleTypewriter(false);
}

// OnShakeDetect stands first in the condition because || stops at the first true operand: with
// isShaked in front, sampling would end after the first shake.
void Level8::Update() {
    // Every frame, so that the previous sample follows the phone.
    if (!OnShakeDetect() || isShaked) return;
    isShaked = true;
    if (auto* animation = gameObject().GetComponentInChildren<platform::UiAnimation>())
        animation->PlayForward();
    if (dragMover) dragMover->SetEnabled(true);
}

void Level8::OnDestroy() {
    SetTitleTypewriter(true);
}

void Level8::SwitchObj() {
    if (!localization) return;
    const bool chinese = localization->CurrentLanguage() == "Chinese";
    if (chinese && Obj_CN) Obj_CN->SetActive(true);
    if (!chinese && Obj_EN) Obj_EN->SetActive(true);
}

void Level8::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}

void Level8::Wrong(platform::GameObject* target) {
    OnWrongAnswer(target);
}

void Level8::CheckWinCondition() {}

bool Level8::OnShakeDetect() {
    return ShakeTest(world().input().Acceleration(), shakeThreshold, lastAcceleration,
                     accelerationDelta);
}

void Level8::SetTitleTypewriter(bool on) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->titleText) return;
    if (auto* player = ui->titleText->GetComponent<platform::TextAnimationPlayer>())
        player->SetTypewriter(on);
}
