#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/audio_clip.hpp"

namespace platform {

// What a backend supplies for sound: seven calls. Main thread only.
//
// Voices are numbered by the engine (small ints from 1, reused once their AudioSource is
// gone); each plays one clip at a time. One-shots belong to no voice and overlap freely.
// Volumes are 0..1 (already clamped). The engine keeps playback state itself (playing,
// paused, position) from the clip's length and the world's real time, so a device only
// renders: it never reports back, and may drop sounds it cannot play yet (for instance
// before the browser unlocks audio).
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Whether the clip at `path` exists ("Sounds/click": assets/Sounds/click.mp3), with its
    // length in seconds, or 0 when the length is not known (yet). nullopt: no such clip. May
    // start fetching or decoding it.
    virtual std::optional<float> LoadClip(std::string_view path) = 0;

    // Starts `clip` on `voice` from its beginning, replacing whatever the voice played.
    // With `loop` the section [clip.loopStart(), clip.loopEnd()) repeats after the first pass
    // through it; loopEnd <= loopStart loops the whole clip.
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    // Holds the voice where it is. Only called on a playing voice.
    virtual void Pause(int voice) = 0;
    // Goes on from where Pause held it. Only called on a paused voice.
    virtual void Resume(int voice) = 0;
    // Silences the voice and forgets its place. May be called on a voice that already ended.
    virtual void Stop(int voice) = 0;
    // Changes the volume of a playing or paused voice at once (fades call it every frame).
    virtual void SetVolume(int voice, float volume) = 0;

    // Plays `clip` once, at `volume`, mixed over everything else; overlapping calls all sound.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

// The device sound goes to. Until a backend installs one, a silent device that knows every
// clip (of unknown length) and plays nothing.
AudioDevice& Audio();

// Installs `device` for every later call of Audio(); nullptr puts back the silent default.
// The caller keeps `device` alive while it is installed. Install it before the first scene
// loads: voices started on one device are not moved to another. Returns the device
// installed before (nullptr when it was the default).
AudioDevice* SetAudioDevice(AudioDevice* device);

}  // namespace platform
