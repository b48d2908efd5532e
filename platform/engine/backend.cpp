/*
 * Swaps four devices through their setters, each returning the one it replaced.
 */
#include "platform/engine/backend.hpp"

#include "platform/audio/audio_device.hpp"
#include "platform/engine/log.hpp"
#include "platform/haptics/haptics_device.hpp"
#include "platform/prefs/preference_store.hpp"

namespace platform {

BackendDevices InstallDevices(const BackendDevices& devices) {
    BackendDevices previous;
    // The log sink goes first, so anything the later setters log already reaches the new sink.
    previous.log = SetLogSink(devices.log);
    previous.preferences = SetPreferences(devices.preferences);
    previous.audio = SetAudioDevice(devices.audio);
    previous.haptics = SetHapticsDevice(devices.haptics);
    return previous;
}

}  // namespace platform
