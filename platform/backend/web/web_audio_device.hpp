#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.hpp"
#include "platform/engine/function.hpp"

namespace platform::web {

// Sound through the page's WebAudio players (shell/audio.js, called through web_audio.hpp).
// Which clips exist is known at once from the list of media files the build packed; their
// lengths arrive once the page has decoded them (web_audio_clip_length), and read 0 until then.
// The page drops sounds asked for before the player's first touch unlocks audio; the engine
// keeps its own account of what plays, so nothing is reported back.
class WebAudioDevice : public AudioDevice {
  public:
    // `exists(path)`: whether assets/<path> is among the files the page can fetch.
    explicit WebAudioDevice(platform::Function<bool(std::string_view)> exists)
        : exists_(std::move(exists)) {}

    // The decoded length of the clip at `path` ("Sounds/click"), from the page.
    void SetClipLength(std::string_view path, float seconds);

    std::optional<float> LoadClip(std::string_view path) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;

  private:
    platform::Function<bool(std::string_view)> exists_;
    std::map<std::string, float, std::less<>> lengths_;  // clips asked for: 0 until decoded
};

}  // namespace platform::web
