/*
 * Drives audio sources in a test world and compares three views of the result: what the source
 * reports, which calls reached the headless device, and which clips that device says are sounding.
 * Time moves when a test calls RunFor, so positions and clip ends can be worked out exactly from
 * the clip lengths registered in the fixture. Several tests compare the whole list of device
 * calls, which also proves that a redundant request sent nothing.
 */
#include "platform/audio/audio_source.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/backend/headless/headless_audio_device.hpp"
#include "tests/support/world_fixture.hpp"

using platform::AudioCall;
using platform::AudioClip;
using platform::AudioSource;
using Kind = platform::AudioCall::Kind;
using Clips = std::vector<std::string>;

namespace {

// Adds a headless device with four known clips to the world fixture. The lengths matter: the tests
// choose their RunFor steps so that a clip has just ended or is still sounding.
class AudioSourceTest : public WorldFixture {
  protected:
    AudioSourceTest() {
        device.AddClip("Sounds/bgm1", 16.36f);  // loop section 0.5 .. 15.86 in sounds.json
        device.AddClip("Sounds/click", 0.5f);
        device.AddClip("Sounds/correct", 1.1f);
        device.AddClip("Sounds/success", 2.0f);
    }

    AudioSource* NewSource(const char* name) {
        return world->CreateObject(name)->AddComponent<AudioSource>();
    }
    // Loads afresh at each call, so two calls with one path give separate objects for the same
    // clip. A path the device does not know logs a warning.
    std::optional<AudioClip> Clip(const char* path) { return AudioClip::Load(*world, path); }
    double Now() const { return world->time().unscaledTime; }
    // Reduces the recorded calls to their kinds, in order, so that a test can compare the full
    // sequence and catch an extra or missing call.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const AudioCall& call : device.calls()) kinds.push_back(call.kind);
        return kinds;
    }

    platform::HeadlessAudioDevice device;
};

// One-shots sound beside each other and beside a looping clip, and leave the source that fired
// them without a clip and not "playing". With the music started at 0, the checks fall at about
// 0.4, 0.7, 1.5 and 21.5 seconds.
TEST_F(AudioSourceTest, OneShotsOverlapOverALoopingClipWithoutTouchingTheCurrentClip) {
    AudioSource* music = NewSource("music");
    music->loop = true;
    music->SetClip(Clip("Sounds/bgm1"));
    music->Play();
    const double musicStart = Now();
    AudioSource* effects = NewSource("effects");
    effects->SetVolume(0.8f);

    RunFor(0.1);
    effects->PlayOneShot(Clip("Sounds/click"), 0.5f);  // sounds until about 0.6
    RunFor(0.2);
    effects->PlayOneShot(Clip("Sounds/correct"));  // until about 1.4
    effects->PlayOneShot(Clip("Sounds/click"));    // the same clip again, until about 0.8
    RunFor(0.1);
    EXPECT_EQ(device.SoundingClips(),
              (Clips{"Sounds/bgm1", "Sounds/click", "Sounds/correct", "Sounds/click"}));
    EXPECT_FALSE(effects->clip());
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_EQ(music->ClipName(), "bgm1");

    std::vector<float> volumes;
    // A one-shot's volume is the source's volume times its own scale: 0.8 * 0.5 = 0.4 for the
    // first, and 0.8 where no scale is given.
    for (const AudioCall& call : device.Calls(Kind::OneShot)) volumes.push_back(call.volume);
    EXPECT_EQ(volumes, (std::vector<float>{0.4f, 0.8f, 0.8f}));

    // Now at about 0.7: the first click ended at 0.6, while the second runs until 0.8.
    RunFor(0.3);
    EXPECT_EQ(device.SoundingClips(), (Clips{"Sounds/bgm1", "Sounds/correct", "Sounds/click"}));
    RunFor(0.8);
    EXPECT_EQ(device.SoundingClips(), Clips{"Sounds/bgm1"});

    // Long past its end the tune still plays, inside its loop section.
    RunFor(20);
    ASSERT_TRUE(music->IsPlaying());
    const double played = Now() - musicStart;
    // The part before 0.5 plays once, then the section of 15.36 seconds repeats. After 21.5
    // seconds that gives 0.5 + fmod(21, 15.36) = 6.14.
    const double expected = 0.5 + std::fmod(played - 0.5, 15.86 - 0.5);
    EXPECT_NEAR(music->Time(), expected, 1e-4);
    const int voice = device.Calls(Kind::Play).at(0).voice;
    ASSERT_TRUE(device.VoicePosition(voice));
    EXPECT_NEAR(*device.VoicePosition(voice), expected, 1e-4);
    EXPECT_TRUE(device.Calls(Kind::Play).at(0).loop);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndResumingGoesOnFromIt) {
    // Both ways of resuming go on from the pause, the second as a "pause, then play" caller does.
    const std::pair<const char*, std::function<void(AudioSource&)>> resumes[] = {
        {"UnPause", [](AudioSource& s) { s.UnPause(); }},
        {"Play", [](AudioSource& s) { s.Play(); }},
    };
    for (const auto& [how, resume] : resumes) {
        SCOPED_TRACE(how);
        // Empties the record so that the first call found below is this round's Play, and the
        // final comparison covers one round.
        device.ClearCalls();
        AudioSource* source = NewSource(how);
        source->SetClip(Clip("Sounds/success"));  // 2 s
        source->Play();
        const int voice = device.calls().at(0).voice;
        RunFor(0.5);
        source->Pause();
        EXPECT_TRUE(source->IsPaused());
        EXPECT_FALSE(source->IsPlaying());
        RunFor(3);  // far beyond the clip's length: a paused clip does not run out
        EXPECT_NEAR(source->Time(), 0.5, 1e-6);
        EXPECT_NEAR(device.VoicePosition(voice).value_or(-1), 0.5, 1e-6);
        EXPECT_TRUE(device.SoundingNow().empty());

        resume(*source);
        EXPECT_TRUE(source->IsPlaying());
        RunFor(1);
        EXPECT_NEAR(source->Time(), 1.5, 1e-6);
        EXPECT_NEAR(device.VoicePosition(voice).value_or(-1), 1.5, 1e-6);

        RunFor(0.6);  // 2.1 s played: the clip has ended by itself
        EXPECT_FALSE(source->IsPlaying());
        // A clip that ran out reports position 0, not its length.
        EXPECT_EQ(source->Time(), 0);
        EXPECT_TRUE(device.SoundingNow().empty());
        source->Pause();  // not playing: nothing reaches the device
        source->UnPause();
        // Play on a paused source must send Resume. A second Play here would mean that it started
        // over.
        EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume}));
        world->Destroy(&source->gameObject());
    }
}

// Play on a playing source sends a second Play with no Stop between them, and the position returns
// to 0. After Stop, a further Stop or Pause sends nothing, and the next Play begins at the start.
TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndStopForgetsThePlace) {
    AudioSource* source = NewSource("player");
    source->SetClip(Clip("Sounds/success"));
    source->Play();
    RunFor(1);
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    RunFor(0.5);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();  // already stopped: nothing more
    source->Pause();
    source->Play();
    RunFor(0.25);
    EXPECT_NEAR(source->Time(), 0.25, 1e-6);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Stop, Kind::Play}));

    // A new clip stops the old one; setting the same clip again changes nothing.
    source->SetClip(Clip("Sounds/correct"));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // This is a newly loaded object for the same path, so the source must recognise the clip by
    // what it refers to; otherwise the music would break off here.
    source->SetClip(Clip("Sounds/correct"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(device.calls().back().clip, "Sounds/correct");
    // One Stop comes from the explicit call and one from replacing the clip while it played.
    EXPECT_EQ(device.Calls(Kind::Stop).size(), 2u);
}

// A failed load yields an empty clip, which SetClip and PlayOneShot accept. The warning belongs to
// the load, so playing without a clip adds no line and sends no call.
TEST_F(AudioSourceTest, AMissingClipLeavesTheSourceSilent) {
    AudioSource* source = NewSource("player");
    source->SetClip(Clip("Sounds/bgm9"));
    EXPECT_FALSE(source->clip());
    EXPECT_EQ(source->ClipName(), "");
    source->Play();
    source->PlayOneShot(Clip("Sounds/wrong7"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device.calls().empty());
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u) << "one line per failed load, none for playing nothing";
    EXPECT_NE(warnings[0].find("Sounds/bgm9"), std::string::npos);
    EXPECT_NE(warnings[1].find("Sounds/wrong7"), std::string::npos);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesWhatPlays) {
    AudioSource* source = NewSource("player");
    // NaN must become 0 and needs care, since comparisons with it are false and a plain clamp
    // would let it through. The last case leaves the volume at 1, so that 0.3 below is a real
    // change.
    const std::pair<float, float> cases[] = {
        {-1, 0}, {0.25f, 0.25f}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}};
    for (const auto& [set, expected] : cases) {
        source->SetVolume(set);
        EXPECT_EQ(source->volume(), expected) << set;
    }
    EXPECT_TRUE(device.calls().empty()) << "nothing plays, so nothing to tell the device";

    source->SetClip(Clip("Sounds/success"));
    source->Play();
    source->SetVolume(0.3f);
    source->SetVolume(0.3f);  // unchanged: not sent again
    source->Pause();
    source->SetVolume(0.6f);  // a paused voice keeps its new volume for the resume
    const std::vector<AudioCall> changes = device.Calls(Kind::SetVolume);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].volume, 0.3f);
    EXPECT_EQ(changes[1].volume, 0.6f);
    // The change must name the voice that Play started, or it would alter some other sound.
    EXPECT_EQ(changes[0].voice, device.Calls(Kind::Play).at(0).voice);
}

// Covers both settings of playOnAwake. The clip is loaded on waking either way; the flag decides
// only whether it starts.
TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDeactivationStops) {
    for (const bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake);
        device.ClearCalls();
        platform::GameObject* object = world->CreateObject("music");
        // Deactivating before the component is added delays its waking, which gives time to set
        // the fields that waking reads.
        object->SetActive(false);
        AudioSource* source = object->AddComponent<AudioSource>();  // wakes when activated
        source->clipPath = "Sounds/bgm1";
        source->loop = true;
        source->playOnAwake = playOnAwake;

        object->SetActive(true);
        EXPECT_EQ(source->ClipName(), "bgm1");
        EXPECT_EQ(source->IsPlaying(), playOnAwake);
        object->SetActive(false);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(log.Lines().empty());
        source->Play();  // inactive: ignored, with a warning
        source->PlayOneShot(source->clip());
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u);
        // Deactivation sends Stop only when something was playing, so the silent round leaves no
        // calls at all.
        const std::vector<Kind> expected =
            playOnAwake ? std::vector<Kind>{Kind::Play, Kind::Stop} : std::vector<Kind>{};
        EXPECT_EQ(Kinds(), expected);
        // The next round expects an empty log after its own activation, so this round's two
        // warnings must go.
        log.Clear();
        world->Destroy(object);
    }
}

}  // namespace
