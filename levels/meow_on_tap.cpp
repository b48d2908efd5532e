/*
 * Plays three independent reactions to one call; a missing animation or manager skips its own
 * reaction and leaves the others working.
 */
#include "levels/meow_on_tap.hpp"

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "platform/ui/ui_animation.hpp"

void MeowOnTap::Meow() {
    if (hop) hop->Play();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::meow);
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(0);
}
