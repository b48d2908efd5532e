#pragma once

#include "platform/haptics/haptic_preset.hpp"

namespace platform {

// The game's way to play haptic feedback. Requests go to the installed HapticsDevice
// (haptics_device.hpp); with none installed they do nothing. Whether the player allows
// vibration is the game's setting, checked by the caller. Main thread only.
class Haptics {
  public:
    Haptics() = delete;

    // Plays `preset` on the device. A value outside the nine presets does nothing.
    static void Play(HapticPreset preset);
    // Plays the preset with this number (0 selection ... 8 soft impact, see HapticPreset).
    // Any other number does nothing and logs nothing: callers pass numbers straight from
    // their own tables, and an unmapped one is meant to stay silent.
    static void Play(int presetNumber);
    // True when a device is installed (it may still be unable to vibrate).
    static bool IsAvailable();
};

}  // namespace platform
