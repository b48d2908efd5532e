#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/draw_list.hpp"
#include "platform/engine/screen_info.hpp"

namespace platform {

class AudioDevice;
class HapticsDevice;
class LogSink;
class PreferenceStore;

// The devices a backend owns for the whole run. A nullptr leaves the engine's default in
// place: log lines to standard error, preferences in memory (lost with the process), silent
// audio that knows every clip, no haptics.
struct BackendDevices {
    LogSink* log = nullptr;
    PreferenceStore* preferences = nullptr;
    AudioDevice* audio = nullptr;
    HapticsDevice* haptics = nullptr;
};

// Everything a backend (headless or web) supplies to the engine; this class is the whole
// list. A new backend implements each of the five calls below:
//
//   ReadText   the text of a file under assets/
//   Screen     the screen's size, pixel density and safe area
//   OpenUrl    a link opened outside the game
//   Present    a frame's draw list, shown
//   Devices    its log sink, preference store, audio and haptics devices
//
// and its program installs the devices (InstallDevices) before the first scene loads,
// creates the World with the backend, and drives frames: it pushes pointer, key and motion
// samples into the world's Input and calls World::Step once a frame.
class Backend {
  public:
    virtual ~Backend() = default;

    // The text of a file under assets/, by path relative to that folder
    // ("Scenes/0_Splash.json"); nullopt when there is no such file.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;

    virtual ScreenInfo Screen() const = 0;

    // Opens `url` in the system browser, without giving it access to the game.
    virtual void OpenUrl(std::string_view url) = 0;

    // Called after a frame whose draw list differs from the last one presented.
    virtual void Present(const DrawList& list) = 0;

    // The backend's devices; they live as long as the backend.
    virtual BackendDevices Devices() = 0;
};

// Installs every device of `devices` (a nullptr puts back the engine's default for it) and
// returns the devices installed before, for putting them back.
BackendDevices InstallDevices(const BackendDevices& devices);

}  // namespace platform
