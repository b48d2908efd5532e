/*
 * Keeps one level on screen and guards which may be loaded: LoadLevel checks the unlock flag in
 * Data, clears the old level, asks LevelFactory for the new one and schedules the text update.
 */
#include "core/level_manager.hpp"

#include "core/data.hpp"
#include "core/level_factory.hpp"
#include "core/level_prefab_register.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/invoke.hpp"
#include "ui/level_entrance.hpp"
#include "ui/pause_while_covered.hpp"
#include "ui/ui_manager.hpp"

void LevelManager::Awake() {
    // Sets the flag directly, since UnlockLevel would also make level 1 the current level and lose
    // the player's place.
    Data::SetLevelUnlock(1, true);
}

bool LevelManager::IsLevelUnlocked(int level) const {
    if (level <= 0) return false;
    return Data::GetLevelUnlock(level);
}

void LevelManager::UnlockLevel(int level) {
    if (level <= 0 || level > LevelPrefabRegister::LevelCount()) return;
    Data::SetLevelIndex(level);
    Data::SetLevelUnlock(level, true);
}

void LevelManager::LoadLevel(int levelNumber) {
    if (!IsLevelUnlocked(levelNumber)) return;

    if (platform::GameObject* old = currentLevel.get()) {
        world().Destroy(old);
        // What pinned fingers held is gone; they must not press on the new level.
        world().input().LiftStandInFingers();
    }
    // Cleared before the early returns below, so that a failed load leaves no reference to the
    // destroyed level.
    currentLevel.reset();

    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (!ui->levelTransform) {
        platform::LogError("LevelManager: UIManager.levelTransform is not set");
        return;
    }
    currentLevel = LevelFactory::CreateLevelInstance(levelNumber, ui->levelTransform.get());
    if (!currentLevel) return;
    currentLevel->AddComponent<LevelEntrance>();
    currentLevel->AddComponent<PauseWhileCovered>();
    ui->HoldTipsUntilReset();

    // The number is captured by value and UIManager is fetched again, because this runs after
    // LoadLevel has returned.
    platform::Invoke(this, TextUpdateDelay, [levelNumber](LevelManager&) {
        UIManager* screen = UIManager::Instance();
        if (!screen) return;
        screen->SetUIText(levelNumber);
        screen->ResetTips();
    });
}
