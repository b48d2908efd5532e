#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/engine/function.hpp"

namespace platform {

// One call that reached the device, with the time it came (seconds of the clock below).
struct AudioCall {
    enum class Kind { Play, Pause, Resume, Stop, SetVolume, OneShot };
    Kind kind;
    int voice = 0;     // 0 for one-shots
    std::string clip;  // the clip's path, for Play and OneShot
    bool loop = false;
    float volume = 0;  // Play, SetVolume, OneShot
    double time = 0;
    bool operator==(const AudioCall&) const = default;
};

// An audio device for tests and tools: knows the clips it is given, records every call, and
// simulates what would be heard from the clips' lengths: each voice's position (paused voices
// hold it, looping voices wrap into their loop section) and which one-shots still sound.
// Installs itself on construction and puts the device installed before back on destruction.
class HeadlessAudioDevice : public AudioDevice {
  public:
    // The simulation's clock, in seconds. By default the current world's real (unscaled)
    // time, 0 without a world; the same clock the AudioSources use.
    using Clock = platform::Function<double()>;

    HeadlessAudioDevice();
    ~HeadlessAudioDevice() override;
    HeadlessAudioDevice(const HeadlessAudioDevice&) = delete;
    HeadlessAudioDevice& operator=(const HeadlessAudioDevice&) = delete;

    // Makes the clip at `path` ("Sounds/click") exist, `seconds` long (0: unknown length).
    void AddClip(std::string path, float seconds);
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    std::optional<float> LoadClip(std::string_view path) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    // The calls of one kind, in order.
    std::vector<AudioCall> Calls(AudioCall::Kind kind) const;
    void ClearCalls() { calls_.clear(); }

    // Something audible now.
    struct Sound {
        std::string clip;  // path
        int voice = 0;     // 0 for a one-shot
        double position = 0;
        float volume = 0;
    };
    // Voices that play (started, not paused, stopped or ended), in voice order, then the
    // one-shots that have not ended, in the order they started.
    std::vector<Sound> SoundingNow() const;
    // The paths of SoundingNow(), for short checks.
    std::vector<std::string> SoundingClips() const;
    // The voice's position in its clip, seconds: playing or paused; nullopt when it is
    // stopped, ended or never started.
    std::optional<double> VoicePosition(int voice) const;

  private:
    struct VoiceState {
        AudioClip clip;
        bool loop = false;
        bool paused = false;
        double playedAtMark = 0;
        double markTime = 0;
        float volume = 0;
    };
    struct OneShot {
        AudioClip clip;
        double startTime = 0;
        float volume = 0;
    };

    double Now() const;
    double Played(const VoiceState& voice) const;
    void Record(AudioCall call);

    std::map<std::string, float, std::less<>> clips_;
    std::map<int, VoiceState> voices_;
    std::vector<OneShot> oneShots_;
    std::vector<AudioCall> calls_;
    Clock clock_;
    AudioDevice* previous_;
};

}  // namespace platform
