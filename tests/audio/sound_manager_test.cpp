/*
 * Checks how the sound manager reacts to the stored switches, and when: effects consult theirs on
 * each call, while volumes are set from the switches at the start step. Order therefore matters,
 * and the tests place switch changes before or after that step on purpose. Fades need world time,
 * so they are observed by running the world between calls.
 */
#include "audio/sound_manager.hpp"

#include <set>
#include <string>
#include <vector>

#include "audio/sound_list.hpp"
#include "platform/audio/audio_source.hpp"
#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::AudioCall;

class SoundManagerTest : public PlayScreenFixture {
  protected:
    SoundManagerTest() {
        sound = SoundManager::Instance();
        Step();  // the start step
    }
    platform::AudioSource& Music() { return *sound->activeBGM; }
    // A new manager, as at the next start of the game (the switches already stored).
    void Restart() {
        // The old object and the registry entry both go before Instance() is called, so that it
        // builds a new manager. Its start step is still pending; the caller decides when to Step.
        world->Destroy(&sound->gameObject());
        SingletonRegistry::ResetAll();
        sound = SoundManager::Instance();
    }
    platform::Ref<SoundManager> sound;
};

TEST_F(SoundManagerTest, EffectsPlayOnlyWhileSwitchedOnAndOverlap) {
    Data::SetVolumeEffect(false);
    sound->PlayEffect("click");
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_TRUE(log.Texts().empty());  // nothing was even looked up

    Data::SetVolumeEffect(true);
    sound->PlayEffect("click");
    sound->PlayEffect("correct");
    EXPECT_EQ(audio.SoundingClips(), (std::vector<std::string>{"Sounds/click", "Sounds/correct"}));
    // An unknown name adds no sound and leaves the two already playing alone.
    sound->PlayEffect("nonexistent");
    EXPECT_EQ(audio.SoundingClips().size(), 2u);
}

TEST_F(SoundManagerTest, TheEffectPlayersVolumeIsSetOnlyAtTheStartStep) {
    Data::SetVolumeEffect(false);
    Restart();
    Step();
    // Switching on now lets the effect through, but the player keeps the zero volume it got at the
    // start step, so the shot is recorded and silent.
    Data::SetVolumeEffect(true);
    sound->PlayEffect("click");
    const auto shots = audio.Calls(AudioCall::Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].volume, 0.0f);
}

TEST_F(SoundManagerTest, TheSameTrackGoesOnAndAnotherFadesTheOldOneOutFirst) {
    sound->PlayBGM("bgm1", true);
    sound->PauseBGM();
    // Asking for the current track again does not even lift a pause; only ResumeBGM does.
    sound->PlayBGM("bgm1", true);
    EXPECT_TRUE(Music().IsPaused());
    sound->ResumeBGM();
    RunFor(0.2);
    EXPECT_EQ(Music().volume(), 1.0f);

    audio.ClearCalls();
    sound->PlayBGM("bgm2", true);
    // The old track fades over about 0.1 s: halfway it is near 0.5, and at the end the clip
    // changes and starts at full volume.
    RunFor(0.05);
    EXPECT_EQ(Music().ClipName(), "bgm1");
    EXPECT_NEAR(Music().volume(), 0.5f, 0.1f);
    RunFor(0.05);
    EXPECT_EQ(Music().ClipName(), "bgm2");
    EXPECT_EQ(Music().volume(), 1.0f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().loop);
}

TEST_F(SoundManagerTest, PauseAndResumeNeedATrackAndAQuickResumeWinsTheFade) {
    sound->PauseBGM();
    sound->ResumeBGM();
    sound->StopBGM();
    EXPECT_TRUE(audio.calls().empty());

    sound->PlayBGM("bgm1", true);
    RunFor(0.5);
    sound->PauseBGM();
    EXPECT_TRUE(Music().IsPaused());
    RunFor(0.05);
    // Resumed 0.05 s into the pause's fade; the later checks catch a leftover fade that would
    // still lower the volume or stop the track.
    sound->ResumeBGM();
    EXPECT_TRUE(Music().IsPlaying());
    RunFor(0.2);
    EXPECT_EQ(Music().volume(), 1.0f);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, MusicStartedBeforeTheStartStepObeysTheSwitchAndLaterTracksDoNot) {
    Data::SetVolumeMusic(false);
    Restart();
    sound->PlayBGM("bgm1", true);
    EXPECT_EQ(Music().volume(), 1.0f);
    Step();
    EXPECT_EQ(Music().volume(), 0.0f);
    sound->PlayBGM("bgm2", true);
    RunFor(0.2);
    EXPECT_EQ(Music().volume(), 1.0f);
}

TEST_F(SoundManagerTest, TheLoopingEffectIgnoresTheSwitchAndStopBgmGivesUpTheMusicPlayer) {
    Data::SetVolumeEffect(false);
    sound->PlayEffectLoop("anim");
    EXPECT_TRUE(sound->activeEffectLoop->IsPlaying());
    sound->StopEffectLoop();
    EXPECT_FALSE(sound->activeEffectLoop->IsPlaying());

    sound->PlayBGM("bgm1", true);
    sound->StopBGM();
    RunFor(0.2);
    // The player is gone once the fade has run, so Music() must not be used from here on: it
    // dereferences this pointer.
    EXPECT_EQ(sound->activeBGM, nullptr);
    sound->PlayBGM("bgm2", true);  // nothing left to play on, and no failure
}

TEST_F(SoundManagerTest, RandomNamesEndInOneOrTwo) {
    std::set<std::string> music, wrong;
    // With two equally likely names, 200 draws practically cannot miss one, and comparing whole
    // sets also rejects a name outside the pair.
    for (int i = 0; i < 200; ++i) {
        music.insert(SoundList::sound_play_bgm());
        wrong.insert(SoundList::sound_play_sfx_wrong());
    }
    EXPECT_EQ(music, (std::set<std::string>{"bgm1", "bgm2"}));
    EXPECT_EQ(wrong, (std::set<std::string>{"wrong1", "wrong2"}));
}

}  // namespace
