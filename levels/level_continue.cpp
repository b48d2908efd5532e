#include "levels/level_continue.hpp"

void LevelContinue::Awake() {
    title_.Hide();
}

void LevelContinue::OnDestroy() {
    title_.Restore();
}

void LevelContinue::CheckWinCondition() {}
