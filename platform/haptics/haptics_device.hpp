#pragma once

#include "platform/haptics/haptic_preset.hpp"

namespace platform {

// What a backend supplies for haptic feedback: one call. The web backend maps each preset to
// a navigator.vibrate pattern; a browser or device without vibration, or one that blocks it
// (before the player's first touch), does nothing and reports nothing. Main thread only.
class HapticsDevice {
  public:
    virtual ~HapticsDevice() = default;

    // Plays `preset` once, now; a pattern still running may be cut short by it. Only the nine
    // defined presets are ever passed.
    virtual void Play(HapticPreset preset) = 0;
};

// The installed device, or nullptr when there is none (the default: a run without haptics).
HapticsDevice* InstalledHapticsDevice();

// Installs `device` for every later haptic request; nullptr uninstalls. The caller keeps the
// device alive while it is installed. Returns the device installed before (or nullptr).
HapticsDevice* SetHapticsDevice(HapticsDevice* device);

}  // namespace platform
