#pragma once

#include <functional>
#include <string>

#include "core/singleton.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class AudioSource;
}

// Plays the background music and the sound effects, obeying the music and effects switches
// (Data.VolumeMusic, Data.VolumeEffect). Sounds are clips "Sounds/<name>", looked up on every
// call; a name without a clip is silent. Created on first use and kept for the run.
//
// Fades run the music player's volume from where it is to a target over FadeSeconds of real
// time, linearly; a new fade never cancels a running one.
class SoundManager : public Singleton<SoundManager> {
    PLATFORM_COMPONENT(SoundManager, Singleton<SoundManager>)
  public:
    static constexpr float FadeSeconds = 0.1f;

    // The three players, created with the manager: a looping effect, the one-shot effects,
    // the music. activeBGM is none after StopBGM.
    platform::Ref<platform::AudioSource> activeEffectLoop;
    platform::Ref<platform::AudioSource> activeEffect;
    platform::Ref<platform::AudioSource> activeBGM;

    // Creation hook: adds the three players to the manager's object.
    void Awake() override;
    // Start step (first frame, so after calls made in the frame of creation): music volume
    // from the music switch, effect volume from the effects switch (0 or 1).
    void Start() override;

    // Plays `effect` once over whatever sounds, if effects are on (nothing is loaded
    // otherwise).
    void PlayEffect(const std::string& effect);
    // Plays `soundName` in a loop on the effect-loop player, whatever the switches.
    void PlayEffectLoop(const std::string& soundName);
    void StopEffectLoop();
    // Makes `music` the current track. With no track yet it starts at volume 1 (whatever the
    // music switch). The same name as the current track changes nothing, also while paused.
    // Another name fades the old track out, then starts the new one at once at volume 1.
    void PlayBGM(const std::string& music, bool isLoop);
    // Pauses the track at once while its volume fades to 0. Nothing without a track.
    void PauseBGM();
    // Goes on with the track and fades it in to 1. Nothing without a track.
    void ResumeBGM();
    // Fades the track out, then stops it and gives up the music player. Later music calls
    // do nothing.
    void StopBGM();
    // Do nothing: the switches are on/off, there is no volume setting.
    void SetBgmVolume();
    void SetEffectVolume();
    // Plays SoundList::anim through PlayEffect.
    void PlayAnimEffect();

  private:
    void EnsurePlayers();
    void FadeBGM(float target, platform::Function<void()> done);
    bool HasTrack() const;

    bool playersMade_ = false;
};
