/*
 * Links the three settings switches to the stored preferences in both directions: Awake copies the
 * stored values onto the toggles, and from then on each toggle's value event writes back through
 * Data. Music alone also needs a push to SoundManager, because a track may already be playing.
 */
#include "audio/settings_manager.hpp"

#include <string>

#include "audio/sound_manager.hpp"
#include "core/data.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/toggle.hpp"
#include "ui/ui_manager.hpp"

void SettingsManager::Awake() {
    platform::Log(std::string("Music: ") + platform::BoolText(Data::VolumeMusic()));
    platform::Log(std::string("Effect: ") + platform::BoolText(Data::VolumeEffect()));
    platform::Log(std::string("Vibration: ") + platform::BoolText(Data::Vibration()));

    UIManager* ui = UIManager::Instance();
    // Without the UI manager no switch is hooked up. Each toggle is also checked by itself, so one
    // that is absent leaves the others working.
    if (!ui) return;
    if (ui->musicToggle) ui->musicToggle->SetIsOnWithoutNotify(Data::VolumeMusic());
    if (ui->musicEffectToggle) ui->musicEffectToggle->SetIsOnWithoutNotify(Data::VolumeEffect());
    if (ui->vibrationToggle) ui->vibrationToggle->SetIsOnWithoutNotify(Data::Vibration());

    if (ui->musicToggle)
        ui->musicToggle->onValueChanged.AddListener(this, &SettingsManager::ToggleMusic);
    if (ui->musicEffectToggle)
        ui->musicEffectToggle->onValueChanged.AddListener(this,
                                                          &SettingsManager::ToggleMusicEffects);
    if (ui->vibrationToggle)
        ui->vibrationToggle->onValueChanged.AddListener(this, &SettingsManager::ToggleVibration);
}

void SettingsManager::ToggleMusic(bool enabled) {
    Data::SetVolumeMusic(enabled);
    SoundManager* sound = SoundManager::Instance();
    // The choice is stored by now, so it is kept even when there is no sound manager to act on it.
    if (!sound) return;
    if (Data::VolumeMusic())
        sound->ResumeBGM();
    else
        sound->PauseBGM();
}

void SettingsManager::ToggleMusicEffects(bool enabled) {
    Data::SetVolumeEffect(enabled);
}

void SettingsManager::ToggleVibration(bool enabled) {
    Data::SetVibration(enabled);
}
