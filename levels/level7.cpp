/*
 * Hides the settings button at creation and restores it at destruction through one
 * HiddenScreenPart, and forwards the template's verdicts to LevelBase.
 */
#include "levels/level7.hpp"

#include "platform/ui/button.hpp"
#include "ui/ui_manager.hpp"

void Level7::Awake() {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->settingsButton) settingsButton_.Hide(&ui->settingsButton->gameObject());
}

void Level7::OnDestroy() {
    settingsButton_.Restore();
}

void Level7::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}

void Level7::Wrong(platform::GameObject* target) {
    OnWrongAnswer(target);
}

void Level7::CheckWinCondition() {}
