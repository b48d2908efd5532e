/*
 * Ties the names used in scene and template data to member functions of the three audio classes,
 * so an event binding can reach them by text. The strings are the contract with that data: a
 * method can be renamed in C++ as long as its string stays.
 */
#include "audio/audio_components.hpp"

#include "audio/settings_manager.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "platform/data/registry.hpp"

using platform::Registry;

void RegisterAudioComponents() {
    Registry::Component<SoundManager>("SoundManager")
        .Method("PlayEffect", &SoundManager::PlayEffect)
        .Method("PlayEffectLoop", &SoundManager::PlayEffectLoop)
        .Method("StopEffectLoop", &SoundManager::StopEffectLoop)
        .Method("PauseBGM", &SoundManager::PauseBGM)
        .Method("ResumeBGM", &SoundManager::ResumeBGM)
        .Method("StopBGM", &SoundManager::StopBGM)
        .Method("PlayAnimEffect", &SoundManager::PlayAnimEffect);
    // These take the new switch state as a bool, the same methods that SettingsManager::Awake
    // hooks to the toggles.
    Registry::Component<SettingsManager>("SettingsManager")
        .Method("ToggleMusic", &SettingsManager::ToggleMusic)
        .Method("ToggleMusicEffects", &SettingsManager::ToggleMusicEffects)
        .Method("ToggleVibration", &SettingsManager::ToggleVibration);
    Registry::Component<VibrationManager>("VibrationManager")
        .Method("Vibrate", &VibrationManager::Vibrate);
}
