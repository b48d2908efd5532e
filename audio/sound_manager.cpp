/*
 * Drives three audio sources on one object, for a looping effect, one-shot effects and music.
 * Effects start straight from a clip lookup, while a change of track goes through FadeBGM, whose
 * completion callback does the work that must wait for silence. The music source's clip doubles as
 * state: an empty clip means there is no current track, which decides whether PlayBGM starts at
 * once or fades first, and whether pause, resume and stop do anything.
 */
#include "audio/sound_manager.hpp"

#include <optional>
#include <utility>

#include "audio/sound_list.hpp"
#include "core/data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/while_alive.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

std::optional<platform::AudioClip> LookUp(platform::World& world, const std::string& name) {
    return platform::AudioClip::Load(world, std::string(Data::path_sound) + name);
}

platform::AudioSource* NewPlayer(platform::GameObject& object) {
    auto* player = object.AddComponent<platform::AudioSource>();
    player->playOnAwake = false;
    return player;
}

}  // namespace

void SoundManager::Awake() {
    EnsurePlayers();
}

void SoundManager::EnsurePlayers() {
    // Also on a call that reaches the manager before its own creation hook (a manager placed
    // later in the scene than the one that starts the music).
    if (playersMade_) return;
    // Not set back anywhere, so once StopBGM has given up the music player, a later call does not
    // make a new one.
    playersMade_ = true;
    activeEffectLoop = NewPlayer(gameObject());
    activeEffect = NewPlayer(gameObject());
    activeBGM = NewPlayer(gameObject());
}

void SoundManager::Start() {
    // The switch acts through the volume here: a track started at volume 1 before this step goes
    // on playing silently when music is off, ready for ResumeBGM to fade it in.
    if (activeBGM) activeBGM->SetVolume(Data::VolumeMusic() ? 1.0f : 0.0f);
    if (activeEffect) activeEffect->SetVolume(Data::VolumeEffect() ? 1.0f : 0.0f);
}

void SoundManager::PlayEffect(const std::string& effect) {
    if (!Data::VolumeEffect()) return;
    EnsurePlayers();
    platform::AudioSource* player = activeEffect.get();
    if (!player) return;
    player->loop = false;
    player->playOnAwake = false;
    player->PlayOneShot(LookUp(world(), effect));
}

void SoundManager::PlayEffectLoop(const std::string& soundName) {
    EnsurePlayers();
    platform::AudioSource* player = activeEffectLoop.get();
    if (!player) return;
    player->loop = true;
    player->Stop();
    player->SetClip(LookUp(world(), soundName));
    player->Play();
}

void SoundManager::StopEffectLoop() {
    if (activeEffectLoop) activeEffectLoop->Stop();
}

bool SoundManager::HasTrack() const {
    return activeBGM && activeBGM->clip().has_value();
}

void SoundManager::PlayBGM(const std::string& music, bool isLoop) {
    EnsurePlayers();
    platform::AudioSource* player = activeBGM.get();
    if (!player) return;
    if (!player->clip()) {
        player->loop = isLoop;
        player->SetVolume(1);
        // A name without a clip leaves the source empty, so the next PlayBGM takes this branch
        // again instead of fading.
        player->SetClip(LookUp(world(), music));
        player->Play();
        return;
    }
    if (player->ClipName() == music) return;
    // The clip must be cleared before PlayBGM runs again, because that sends the second call into
    // the no-track branch above; with the old clip still set it would only start another fade.
    // Going from "bgm1" to "bgm2" means 0.1 s down to 0, stop, clear, then "bgm2" at volume 1.
    FadeBGM(0, platform::WhileAlive(this, [music, isLoop](SoundManager& manager) {
                if (!manager.activeBGM) return;
                manager.activeBGM->Stop();
                manager.activeBGM->SetClip(std::nullopt);
                manager.PlayBGM(music, isLoop);
            }));
}

void SoundManager::PauseBGM() {
    if (!HasTrack()) return;
    // The fade keeps lowering the volume of the paused source, so a later ResumeBGM rises from
    // there.
    FadeBGM(0, nullptr);
    activeBGM->Pause();
}

void SoundManager::ResumeBGM() {
    if (!HasTrack()) return;
    activeBGM->Play();
    FadeBGM(1, nullptr);
}

void SoundManager::StopBGM() {
    if (!HasTrack()) return;
    FadeBGM(0, platform::WhileAlive(this, [](SoundManager& manager) {
                // Tested again because the player may have been given up between the start of the
                // fade and its end.
                if (platform::AudioSource* player = manager.activeBGM.get()) {
                    player->Stop();
                    manager.world().Destroy(player);
                }
                manager.activeBGM.reset();
            }));
}

void SoundManager::SetBgmVolume() {}

void SoundManager::SetEffectVolume() {}

void SoundManager::PlayAnimEffect() {
    PlayEffect(SoundList::anim);
}

void SoundManager::FadeBGM(float target, platform::Function<void()> done) {
    // Holds the player of this moment, so the fade stays with it even if activeBGM is emptied
    // meanwhile.
    const platform::Ref<platform::AudioSource> player = activeBGM;
    platform::Tween fade = world()
                               .Get<platform::TweenRunner>()
                               .To([player] { return player ? player->volume() : 0.0f; },
                                   [player](float volume) {
                                       if (player) player->SetVolume(volume);
                                   },
                                   target, FadeSeconds)
                               .SetEase(platform::Ease::Linear)
                               .SetRealTime(true)
                               .SetTarget(player);
    if (done) fade.OnComplete(std::move(done));
}
