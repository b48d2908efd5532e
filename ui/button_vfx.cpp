/*
 * Answers a press of the button or toggle with a sound and a haptic: Awake registers ClickedVFX,
 * which skips whichever manager has no instance.
 */
#include "ui/button_vfx.hpp"

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "platform/ui/control_listeners.hpp"

void ButtonVFX::Awake() {
    platform::ListenToControls(this, &ButtonVFX::ClickedVFX, platform::ControlMoment::Press,
                               uiButton, uiToggle);
}

void ButtonVFX::ClickedVFX() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::click);
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(0);
}
