/*
 * Keeps the title hidden for this page's lifetime by pairing Hide with Restore.
 */
#include "levels/level_continue.hpp"

#include "ui/ui_manager.hpp"

void LevelContinue::Awake() {
    if (UIManager* ui = UIManager::Instance()) title_.Hide(ui->titleObject.get());
}

void LevelContinue::OnDestroy() {
    title_.Restore();
}

void LevelContinue::CheckWinCondition() {}
