#include "levels/level_continue.hpp"

#include "ui/ui_manager.hpp"

void LevelContinue::Awake() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    title_ = ui->titleObject;
    if (title_) title_->SetActive(false);
}

void LevelContinue::OnDestroy() {
    if (title_) title_->SetActive(true);
}

void LevelContinue::CheckWinCondition() {}
