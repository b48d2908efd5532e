#include "platform/haptics/haptics.hpp"

#include "platform/haptics/haptics_device.hpp"

namespace platform {

void Haptics::Play(HapticPreset preset) {
    // Checked here so that a device only ever sees the nine presets, even from a cast.
    const std::optional<HapticPreset> known = HapticPresetFromNumber(static_cast<int>(preset));
    HapticsDevice* device = InstalledHapticsDevice();
    if (known && device) device->Play(*known);
}

void Haptics::Play(int presetNumber) {
    if (const std::optional<HapticPreset> preset = HapticPresetFromNumber(presetNumber))
        Play(*preset);
}

bool Haptics::IsAvailable() {
    return InstalledHapticsDevice() != nullptr;
}

}  // namespace platform
