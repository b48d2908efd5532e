/*
 * Records the playback calls it receives and models what would be heard, without producing sound.
 * Construction installs the object as the current device. Each voice holds the seconds it had
 * played at its last mark, and SoundingNow and VoicePosition turn that and the clock into a
 * position through the clip's PositionAfter. A voice whose clip has ended stays in voices_ until
 * Stop or another Play, and merely yields no position.
 */
#include "platform/backend/headless/headless_audio_device.hpp"

#include "platform/engine/world.hpp"

namespace platform {

HeadlessAudioDevice::HeadlessAudioDevice() : previous_(SetAudioDevice(this)) {}

HeadlessAudioDevice::~HeadlessAudioDevice() {
    // If another device has been installed since, that one is left in place.
    if (&Audio() == this) SetAudioDevice(previous_);
}

void HeadlessAudioDevice::AddClip(std::string path, float seconds) {
    // A negative or NaN length becomes 0, the device's value for an unknown length.
    clips_[std::move(path)] = seconds > 0 ? seconds : 0;
}

std::optional<float> HeadlessAudioDevice::LoadClip(std::string_view path) {
    const auto it = clips_.find(path);
    if (it == clips_.end()) return std::nullopt;
    return it->second;
}

void HeadlessAudioDevice::Play(int voice, const AudioClip& clip, bool loop, float volume) {
    const double now = Now();
    voices_[voice] = VoiceState{clip, loop, false, 0, now, volume};
    Record({AudioCall::Kind::Play, voice, clip.path(), loop, volume, now});
}

void HeadlessAudioDevice::Pause(int voice) {
    const double now = Now();
    if (const auto it = voices_.find(voice); it != voices_.end() && !it->second.paused) {
        // Played must run before paused is set, since it returns the bare mark for a paused voice.
        // Started at clock 10 and paused at 12, the mark is 2; resumed at 30, clock 31 gives 2 +
        // (31 - 30) = 3.
        it->second.playedAtMark = Played(it->second);
        it->second.paused = true;
    }
    Record({AudioCall::Kind::Pause, voice, {}, false, 0, now});
}

void HeadlessAudioDevice::Resume(int voice) {
    const double now = Now();
    if (const auto it = voices_.find(voice); it != voices_.end() && it->second.paused) {
        it->second.paused = false;
        it->second.markTime = now;
    }
    Record({AudioCall::Kind::Resume, voice, {}, false, 0, now});
}

void HeadlessAudioDevice::Stop(int voice) {
    voices_.erase(voice);
    Record({AudioCall::Kind::Stop, voice, {}, false, 0, Now()});
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
    if (const auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    Record({AudioCall::Kind::SetVolume, voice, {}, false, volume, Now()});
}

void HeadlessAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    const double now = Now();
    // Ended ones go, so a long run does not pile them up.
    std::erase_if(oneShots_, [now](const OneShot& shot) {
        return !shot.clip.PositionAfter(now - shot.startTime, false);
    });
    oneShots_.push_back({clip, now, volume});
    Record({AudioCall::Kind::OneShot, 0, clip.path(), false, volume, now});
}

std::vector<AudioCall> HeadlessAudioDevice::Calls(AudioCall::Kind kind) const {
    std::vector<AudioCall> result;
    for (const AudioCall& call : calls_)
        if (call.kind == kind) result.push_back(call);
    return result;
}

std::vector<HeadlessAudioDevice::Sound> HeadlessAudioDevice::SoundingNow() const {
    std::vector<Sound> result;
    for (const auto& [voice, state] : voices_) {
        if (state.paused) continue;
        if (const std::optional<double> at = state.clip.PositionAfter(Played(state), state.loop))
            result.push_back({state.clip.path(), voice, *at, state.volume});
    }
    const double now = Now();
    // One-shots are pruned only when another starts, so ended ones may still be listed and are
    // filtered out by position.
    for (const OneShot& shot : oneShots_)
        if (const std::optional<double> at = shot.clip.PositionAfter(now - shot.startTime, false))
            result.push_back({shot.clip.path(), 0, *at, shot.volume});
    return result;
}

std::vector<std::string> HeadlessAudioDevice::SoundingClips() const {
    std::vector<std::string> result;
    for (const Sound& sound : SoundingNow()) result.push_back(sound.clip);
    return result;
}

std::optional<double> HeadlessAudioDevice::VoicePosition(int voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    // Unlike SoundingNow, this also answers for a paused voice, with the place it is held at.
    return it->second.clip.PositionAfter(Played(it->second), it->second.loop);
}

double HeadlessAudioDevice::Now() const {
    // A clock given to the device takes precedence over the current world's time; with neither,
    // time stands at 0 and positions do not advance.
    if (clock_) return clock_();
    const World* world = World::CurrentOrNull();
    return world ? world->time().unscaledTime : 0.0;
}

double HeadlessAudioDevice::Played(const VoiceState& voice) const {
    return voice.paused ? voice.playedAtMark : voice.playedAtMark + (Now() - voice.markTime);
}

void HeadlessAudioDevice::Record(AudioCall call) {
    calls_.push_back(std::move(call));
}

}  // namespace platform
