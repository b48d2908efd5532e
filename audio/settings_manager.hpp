#pragma once

#include "core/singleton.hpp"

// The settings view's three switches (UIManager's musicToggle, musicEffectToggle,
// vibrationToggle): shows the stored values on them when the play scene starts and stores
// each change the player makes. Must be placed in the play scene, after UIManager exists.
class SettingsManager : public Singleton<SettingsManager> {
    PLATFORM_COMPONENT(SettingsManager, Singleton<SettingsManager>)
  public:
    // Creation hook: logs "Music: ", "Effect: " and "Vibration: " with "True"/"False", sets
    // the switches to the stored values without notifying anyone (so nothing is stored and
    // no sound changes), and only then hooks their value events to the Toggle operations.
    void Awake() override;

    // Stores the music switch; resumes the music when on, pauses it when off.
    void ToggleMusic(bool enabled);
    // Stores the effects switch; PlayEffect reads it on every call.
    void ToggleMusicEffects(bool enabled);
    // Stores the vibration switch; Vibrate reads it on every call.
    void ToggleVibration(bool enabled);
};
