#include "levels/level5.hpp"

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/stepper.hpp"
#include "ui/ui_manager.hpp"

void Level5::Awake() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    title_ = ui->titleObject;
    if (title_) title_->SetActive(false);
}

void Level5::OnDestroy() {
    if (!title_) return;
    for (Level5* other : world().FindObjectsOfType<Level5>(true))
        if (other != this && other->title_ == title_) return;
    title_->SetActive(true);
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
