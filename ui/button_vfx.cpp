#include "ui/button_vfx.hpp"

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"

void ButtonVFX::Awake() {
    if (auto* button = GetComponent<platform::Button>()) {
        uiButton = button;
        button->onPress.AddListener(this, &ButtonVFX::ClickedVFX);
    }
    if (auto* toggle = GetComponent<platform::Toggle>()) {
        uiToggle = toggle;
        toggle->onPress.AddListener(this, &ButtonVFX::ClickedVFX);
    }
}

void ButtonVFX::ClickedVFX() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::click);
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(0);
}
