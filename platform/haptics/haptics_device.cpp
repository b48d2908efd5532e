/*
 * Holds one program-wide device pointer, null until one is installed, and swaps it without owning
 * it.
 */
#include "platform/haptics/haptics_device.hpp"

namespace platform {
namespace {

HapticsDevice* installed = nullptr;

}  // namespace

HapticsDevice* InstalledHapticsDevice() {
    return installed;
}

// Returning the previous device lets a caller put it back later.
HapticsDevice* SetHapticsDevice(HapticsDevice* device) {
    HapticsDevice* previous = installed;
    installed = device;
    return previous;
}

}  // namespace platform
