#include "platform/backend/headless/headless_haptics_device.hpp"

namespace platform {

HeadlessHapticsDevice::HeadlessHapticsDevice() : previous_(SetHapticsDevice(this)) {}

HeadlessHapticsDevice::~HeadlessHapticsDevice() {
    // Only put the previous one back if nobody replaced this one meanwhile.
    if (InstalledHapticsDevice() == this) SetHapticsDevice(previous_);
}

}  // namespace platform
