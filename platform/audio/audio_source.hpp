#pragma once

#include <optional>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/engine/component.hpp"

namespace platform {

// A player of sound on a scene object: a current clip (or none) played on a voice of the
// installed audio device, plus one-shots mixed over it. Playback runs in real time: the
// world's time scale does not slow it, and its position follows the world's unscaled clock.
//
// States: stopped, playing, paused. A clip that does not loop ends by itself after its
// length, and the source is stopped from then on. Disabling the component or deactivating
// its object stops it; enabling it again plays from the start when playOnAwake is set.
class AudioSource : public Component {
    PLATFORM_COMPONENT(AudioSource, Component)
  public:
    // --- Set by data, or by code before playing ---

    // The clip loaded at Awake when set ("Sounds/bgm1"). Code uses SetClip instead.
    std::string clipPath;
    // Whether Play repeats the clip (its loop section, see AudioClip). Read when Play starts a
    // clip, so a change takes effect at the next Play from the start. Default false.
    bool loop = false;
    // Whether the clip plays from the start each time the component is enabled on an active
    // object (also at creation). Default true; a source without a clip plays nothing.
    bool playOnAwake = true;

    // --- Clip ---

    const std::optional<AudioClip>& clip() const { return clip_; }
    // The current clip's name ("bgm1"), or "" when there is none.
    std::string ClipName() const;
    // Makes `clip` the current clip. A different clip stops what the source was playing
    // (one-shots go on); the same clip changes nothing.
    void SetClip(std::optional<AudioClip> clip);

    // --- Volume ---

    // 0..1, default 1. Applies at once to what plays and to later one-shots.
    float volume() const { return volume_; }
    // Clamped to 0..1; NaN reads as 0.
    void SetVolume(float volume);

    // --- Playback ---

    // Plays the current clip from the start on this source's voice, restarting it if it is
    // playing. A paused source instead goes on from where it was paused (as UnPause), so
    // "pause, then play" resumes. No clip, or an inactive source: nothing happens (the latter
    // logs a warning).
    void Play();
    // Goes on from where Pause held the clip. Does nothing unless paused.
    void UnPause();
    // Holds the clip where it is. Does nothing unless playing.
    void Pause();
    // Stops the clip and forgets its place; the next Play starts from the beginning.
    // One-shots already sounding go on.
    void Stop();
    // Plays `clip` once at volume() x `volumeScale` (the product clamped to 0..1), mixed over
    // what the source plays, without touching the current clip or its state. Several
    // one-shots sound together. No clip, or an inactive source: nothing happens.
    void PlayOneShot(const std::optional<AudioClip>& clip, float volumeScale = 1);

    // True while the current clip plays (not paused, not ended). One-shots do not count.
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }
    // Position in the current clip, seconds (within the loop section after the first pass);
    // 0 when stopped.
    double Time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

  private:
    friend void RegisterAudioComponents();
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    double PlayedSeconds() const;
    bool Ended() const;
    int Voice();

    std::optional<AudioClip> clip_;
    float volume_ = 1;
    State state_ = State::Stopped;
    bool playingLoop_ = false;  // the loop flag the running play started with
    double playedAtMark_ = 0;   // seconds played before the last start or resume
    double markTime_ = 0;       // world real time of the last start or resume
    int voice_ = 0;             // 0: none taken yet
};

}  // namespace platform
