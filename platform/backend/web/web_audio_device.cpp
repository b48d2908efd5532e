/*
 * Forwards playback calls to the page and keeps a table of clip lengths. LoadClip adds a clip with
 * length 0 and starts its preload; SetClipLength later puts the real length in its place.
 */
#include "platform/backend/web/web_audio_device.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/backend/web/web_audio.hpp"

namespace platform::web {

constexpr std::string_view ClipExtension = ".mp3";

void WebAudioDevice::SetClipLength(std::string_view path, float seconds) {
    lengths_.insert_or_assign(std::string(path), seconds);
}

std::optional<float> WebAudioDevice::LoadClip(std::string_view path) {
    if (const auto known = lengths_.find(path); known != lengths_.end()) return known->second;
    if (!exists_(std::string(path) + std::string(ClipExtension))) return std::nullopt;
    // The copy supplies the terminating zero that the C call needs and a string_view does not
    // promise.
    const std::string name(path);
    // With the entry in place, later LoadClip calls return at the lookup above, so the clip is
    // preloaded once even while its length is still 0.
    lengths_.emplace(name, 0.0f);
    web_audio_preload(name.c_str());
    return 0.0f;
}

void WebAudioDevice::Play(int voice, const AudioClip& clip, bool loop, float volume) {
    web_audio_play(voice, clip.path().c_str(), loop ? 1 : 0, volume, clip.loopStart(),
                   clip.loopEnd());
}

void WebAudioDevice::Pause(int voice) {
    web_audio_pause(voice);
}

void WebAudioDevice::Resume(int voice) {
    web_audio_resume(voice);
}

void WebAudioDevice::Stop(int voice) {
    web_audio_stop(voice);
}

void WebAudioDevice::SetVolume(int voice, float volume) {
    web_audio_set_volume(voice, volume);
}

void WebAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    web_audio_one_shot(clip.path().c_str(), volume);
}

}  // namespace platform::web
