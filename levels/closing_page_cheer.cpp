/*
 * Schedules a cheer when the page starts with every riddle solved, and opens the level select on
 * request. The managers are looked up at the moment of use, and a missing one just drops its part
 * of the effect.
 */
#include "levels/closing_page_cheer.hpp"

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "core/riddle_progress.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/ui/view.hpp"
#include "ui/ui_manager.hpp"

void ClosingPageCheer::Start() {
    // The count is read once: with 29 of 30 solved no timer starts, and a riddle solved later does
    // not bring the cheer to this page.
    if (RiddleProgress::SolvedCount() < RiddleProgress::RiddleCount()) return;
    platform::Invoke(this, CheerDelay, &ClosingPageCheer::Cheer);
}

void ClosingPageCheer::Cheer() {
    if (burst) {
        burst->SetActive(false);  // a second cheer throws the pieces again
        burst->SetActive(true);
    }
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::success);
}

void ClosingPageCheer::OpenLevelSelect() {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->levelView) ui->levelView->Show();
}
