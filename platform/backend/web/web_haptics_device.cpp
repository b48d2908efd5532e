/*
 * Passes a preset to the page by name and ignores whether the browser vibrated.
 */
#include "platform/backend/web/web_haptics_device.hpp"

#include <string>

#include "platform/backend/web/web_audio.hpp"

namespace platform::web {

void WebHapticsDevice::Play(HapticPreset preset) {
    web_haptic(std::string(HapticPresetName(preset)).c_str());
}

}  // namespace platform::web
