/*
 * Ties the field and method names used in scene data to AudioSource's members; as a friend of the
 * class it reaches the private volume_ directly, so a loaded value does not pass through
 * SetVolume.
 */
#include "platform/audio/audio_components.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/data/registry.hpp"

namespace platform {

void RegisterAudioComponents() {
    Registry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clipPath)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("volume", &AudioSource::volume_)  // clamped when the source wakes
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace platform
