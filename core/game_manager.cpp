/*
 * Turns the player's actions into calls on the other managers, while the progress itself is kept
 * in Data. Data::LevelIndex() ties the methods together: completing or skipping advances it, and
 * StartGame and EnterNextLevel load whatever it holds. A level has to be unlocked before it is
 * loaded, because LevelManager refuses locked ones without a message. Managers are fetched at the
 * point of use and tested, since Instance() returns null once that manager has been destroyed.
 */
#include "core/game_manager.hpp"

#include <string>

#include "ads/ads_manager.hpp"
#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "core/data.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "startup/sdk_manager.hpp"
#include "ui/ui_manager.hpp"

void GameManager::Awake() {
    if (world().time().targetFrameRate != 60) world().SetTargetFrameRate(60);

    if (SDKManager* sdk = SDKManager::Instance()) sdk->Init();

    if (UIManager* ui = UIManager::Instance()) {
        ui->UpdateLevelInfo(Data::LevelIndex());
        ui->UpdateCoinsInfo();
    }

    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(SoundList::sound_play_bgm(), true);
}

void GameManager::Start() {
    if (AdsManager* ads = AdsManager::Instance()) ads->PlayBannerVideoAd();
}

void GameManager::StartGame() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowHome(false);
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel(Data::LevelIndex());
    errorCount = ErrorChances;
    isErrorVideoPlayed = false;
}

void GameManager::OpenLevel(int level) {
    UIManager* ui = UIManager::Instance();
    if (ui) {
        if (ui->levelView) ui->levelView->Hide();
        if (ui->successView) ui->successView->Hide();
    }
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel(level);
    if (ui) ui->ShowHome(false);
    // LoadLevel does not write the index, so creation hooks that run inside it still read the
    // value stored before this line.
    Data::SetLevelIndex(level);
    if (ui) ui->UpdateLevelInfo(level);
    errorCount = ErrorChances;
    isErrorVideoPlayed = false;
}

void GameManager::CompleteLevel() {
    // Kept apart from the unlocks, which a skip gives too: the end of the game tells the two
    // apart.
    Data::SetLevelSolved(Data::LevelIndex(), true);
    // Must come after SetLevelSolved, which needs the old index: solving level 7 marks 7 and then
    // stores 8.
    Data::SetLevelIndex(Data::LevelIndex() + 1);
    // From the first solved riddle on, the player has progress to lose if the platform
    // clears its storage on its own.
    platform::Preferences().AskToKeep();
    if (LevelManager* levels = LevelManager::Instance()) levels->UnlockLevel(Data::LevelIndex());
    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowSuccess(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::success);
    if (ui) ui->UpdateLevelInfo(Data::LevelIndex());
    // Fingers pinned on the riddle (a desktop's stand-ins) would stay over the card.
    world().input().LiftStandInFingers();
}

void GameManager::EnterNextLevel() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowSuccess(false);
        ui->UpdateLevelInfo(Data::LevelIndex());
    }
    // No increment here, because CompleteLevel has already moved the index on.
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel(Data::LevelIndex());
    errorCount = ErrorChances;
    isErrorVideoPlayed = false;
}

void GameManager::SkipCurrentLevel() {
    // Only while a next level exists: on the last level a skip would charge the coins and
    // then open nothing.
    if (Data::LevelIndex() >= LevelPrefabRegister::LevelCount()) return;

    UIManager* ui = UIManager::Instance();
    if (!CanAfford(Data::SkipLevelCost)) {
        if (ui) ui->ShowNotEnoughCoins(UIManager::Purchase::Skip);
        return;
    }
    // SpendCoins reports no failure, so the CanAfford test above is what stops an unpaid skip.
    SpendCoins(Data::SkipLevelCost);
    if (ui) ui->UpdateCoinsInfo();
    // Logged before the index moves, so the number is that of the skipped level.
    platform::Log(std::to_string(Data::LevelIndex()));
    Data::SetLevelIndex(Data::LevelIndex() + 1);
    // Has to precede OpenLevel, whose LoadLevel would refuse a level that is still locked.
    if (LevelManager* levels = LevelManager::Instance()) levels->UnlockLevel(Data::LevelIndex());
    OpenLevel(Data::LevelIndex());
}

bool GameManager::CanAfford(int amount) const {
    return Data::Coins() >= amount;
}

void GameManager::SpendCoins(int amount) {
    if (CanAfford(amount)) Data::SetCoins(Data::Coins() - amount);
}

// Starting from 5, the calls leave 4, 3, 2, then 1 (popup) and 0 (video). The last test is <= 0,
// so while isErrorVideoPlayed stays false a further wrong answer, at -1, asks for the video again.
void GameManager::ShowErrorTips() {
    if (isErrorVideoPlayed) return;
    --errorCount;
    if (errorCount == 1) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowErrorTip();
    }
    if (errorCount <= 0) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowErrorAdVideo();
    }
}

// Passing true restores the chances but stops ShowErrorTips from counting; passing false lets it
// count.
void GameManager::ResetErrorChance(bool isPlayed) {
    errorCount = ErrorChances;
    isErrorVideoPlayed = isPlayed;
}
