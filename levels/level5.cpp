/*
 * Keeps the title hidden through one HiddenScreenPart from Awake to OnDestroy. Passing goes
 * through Correct, because the check reports a wrong answer whatever the stepper shows.
 */
#include "levels/level5.hpp"

#include "platform/engine/log.hpp"
#include "platform/ui/stepper.hpp"
#include "ui/ui_manager.hpp"

void Level5::Awake() {
    if (UIManager* ui = UIManager::Instance()) title_.Hide(ui->titleObject.get());
}

void Level5::OnDestroy() {
    title_.Restore();
}

void Level5::CheckWinCondition() {
    if (!stepper) {
        platform::LogError("Level5: stepper is not set");
        return;
    }
    OnWrongAnswer(&stepper->gameObject());
}

void Level5::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}
