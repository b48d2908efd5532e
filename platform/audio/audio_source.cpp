/*
 * Treats playback as clock arithmetic: starting or resuming notes the world's unscaled time, and
 * position, end and IsPlaying are worked out from it on demand, while the device is only told what
 * to render. Nothing marks a clip as ended, so state_ stays Playing past its last second and
 * Ended() tells the difference. Voice numbers come from a pool shared by the sources, taken at
 * first need and given back by the destructor.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <set>

#include "platform/audio/audio_device.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {
namespace {

// Voice numbers are kept small and reused: the web page keeps one player per number.
std::set<int>& FreeVoices() {
    static std::set<int> free;
    return free;
}
int& HighestVoice() {
    static int highest = 0;
    return highest;
}

// The set is ordered, so the lowest returned number goes first: with 1 to 3 handed out and 2 given
// back, the next caller gets 2 and the one after it 4.
int TakeVoice() {
    std::set<int>& free = FreeVoices();
    if (free.empty()) return ++HighestVoice();
    const int voice = *free.begin();
    free.erase(free.begin());
    return voice;
}

float Clamp01(float value) {
    if (!(value > 0)) return 0;  // NaN too
    return std::min(value, 1.0f);
}

}  // namespace

AudioSource::~AudioSource() {
    if (voice_ != 0) FreeVoices().insert(voice_);
}

std::string AudioSource::ClipName() const {
    return clip_ ? clip_->name() : std::string();
}

void AudioSource::SetClip(std::optional<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const float clamped = Clamp01(volume);
    if (clamped == volume_) return;
    volume_ = clamped;
    // An ended clip still has state Playing, hence the second test; the new volume then waits in
    // volume_ for the next Play.
    if (state_ != State::Stopped && !Ended()) Audio().SetVolume(Voice(), volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!IsActiveAndEnabled()) {
        LogWarning("AudioSource on \"" + gameObject().name() + "\" is inactive: Play ignored");
        return;
    }
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    // Copied so that a later change of loop cannot alter the position arithmetic of the play under
    // way.
    playingLoop_ = loop;
    Audio().Play(Voice(), *clip_, playingLoop_, volume_);
    state_ = State::Playing;
    playedAtMark_ = 0;
    markTime_ = Now();
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    markTime_ = Now();
    Audio().Resume(Voice());
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Must come before the state change: once Paused, PlayedSeconds returns playedAtMark_ alone
    // and the time since markTime_ would be lost.
    playedAtMark_ = PlayedSeconds();
    state_ = State::Paused;
    Audio().Pause(Voice());
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    playedAtMark_ = 0;
    Audio().Stop(Voice());
}

void AudioSource::PlayOneShot(const std::optional<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        LogWarning("AudioSource on \"" + gameObject().name() +
                   "\" is inactive: PlayOneShot ignored");
        return;
    }
    Audio().PlayOneShot(*clip, Clamp01(volume_ * volumeScale));
}

bool AudioSource::IsPlaying() const {
    return state_ == State::Playing && !Ended();
}

double AudioSource::Time() const {
    if (state_ == State::Stopped || !clip_) return 0;
    return clip_->PositionAfter(PlayedSeconds(), playingLoop_).value_or(0.0);
}

void AudioSource::Awake() {
    volume_ = Clamp01(volume_);  // data may have set it out of range
    if (!clipPath.empty() && !clip_) clip_ = AudioClip::Load(world(), clipPath);
}

void AudioSource::OnEnable() {
    // OnDisable stopped it, so this plays from the start.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Now() const {
    return world().time().unscaledTime;
}

double AudioSource::PlayedSeconds() const {
    // With 3 s played before a pause and a resume at clock 20, clock 22 gives 3 + (22 - 20) = 5.
    if (state_ == State::Playing) return playedAtMark_ + (Now() - markTime_);
    return playedAtMark_;
}

bool AudioSource::Ended() const {
    return state_ != State::Stopped && clip_ &&
           !clip_->PositionAfter(PlayedSeconds(), playingLoop_);
}

int AudioSource::Voice() {
    if (voice_ == 0) voice_ = TakeVoice();
    return voice_;
}

}  // namespace platform
