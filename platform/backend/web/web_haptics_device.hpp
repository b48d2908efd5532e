#pragma once

#include "platform/haptics/haptics_device.hpp"

namespace platform::web {

// Haptic presets as navigator.vibrate patterns (shell/haptics.js, by the preset's name).
class WebHapticsDevice : public HapticsDevice {
  public:
    void Play(HapticPreset preset) override;
};

}  // namespace platform::web
