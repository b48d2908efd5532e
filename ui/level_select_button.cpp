/*
 * Derives what a level button shows from the number in its object's name, checked against Data and
 * the level manager. Enabling the object reads all of it again. Clicks arrive through two buttons:
 * the object's own one opens the level, lockedTap answers for a locked one. Both handlers ask for
 * the unlock state again before acting, as it may have changed since the look was set.
 */
#include "ui/level_select_button.hpp"

#include <string>

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "ui/number_in_name.hpp"
#include "ui/ui_manager.hpp"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a level manager every level counts as locked.
bool IsUnlocked(int level) {
    const LevelManager* levels = LevelManager::Instance();
    return levels && levels->IsLevelUnlocked(level);
}

}  // namespace

void LevelSelectButton::Awake() {
    button = gameObject().GetComponent<platform::Button>();
    if (button) button->onClick.AddListener(this, &LevelSelectButton::OnButtonClick);
    if (lockedTap) lockedTap->onClick.AddListener(this, &LevelSelectButton::OnLockedTap);
}

void LevelSelectButton::OnEnable() {
    UpdateButtonStatus();
}

void LevelSelectButton::UpdateButtonStatus() {
    levelNumber = ExtractLevelNumberFromName();
    SetActive(currentState, levelNumber == Data::LevelIndex());
    if (levelText) levelText->SetText(std::to_string(levelNumber));
    const bool unlocked = IsUnlocked(levelNumber);
    SetActive(unlockObj, unlocked);
    SetActive(lockObj, !unlocked);
    // Being solved is not enough: a level that is locked now shows no passed mark.
    SetActive(passedObj, unlocked && Data::GetLevelSolved(levelNumber));
    if (lockedTap) lockedTap->gameObject().SetActive(!unlocked);
    // The object's own button is off while locked, so lockedTap has to be active at exactly those
    // times.
    if (button) button->SetInteractable(unlocked);
}

void LevelSelectButton::OnButtonClick() {
    if (!IsUnlocked(levelNumber)) return;
    if (GameManager* game = GameManager::Instance()) game->OpenLevel(levelNumber);
}

void LevelSelectButton::OnLockedTap() {
    if (IsUnlocked(levelNumber)) return;
    if (lockedShake) lockedShake->PlayForward();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::error);
    if (UIManager* ui = UIManager::Instance()) ui->ShowNotice(LockedNotice);
}

int LevelSelectButton::ExtractLevelNumberFromName() const {
    return NumberInName(gameObject().name());
}

void LevelSelectButton::ShowUnlockLevelDialog(int) {}
