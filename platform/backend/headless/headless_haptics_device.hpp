#pragma once

#include <vector>

#include "platform/haptics/haptic_preset.hpp"
#include "platform/haptics/haptics_device.hpp"

namespace platform {

// A haptics device for tests and tools: records every preset it is asked to play, in order.
// Installs itself on construction and puts the device installed before back on destruction.
class HeadlessHapticsDevice : public HapticsDevice {
  public:
    HeadlessHapticsDevice();
    ~HeadlessHapticsDevice() override;
    HeadlessHapticsDevice(const HeadlessHapticsDevice&) = delete;
    HeadlessHapticsDevice& operator=(const HeadlessHapticsDevice&) = delete;

    void Play(HapticPreset preset) override { played_.push_back(preset); }

    const std::vector<HapticPreset>& played() const { return played_; }
    void Clear() { played_.clear(); }

  private:
    std::vector<HapticPreset> played_;
    HapticsDevice* previous_;
};

}  // namespace platform
