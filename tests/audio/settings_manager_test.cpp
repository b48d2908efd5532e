/*
 * Plays the settings switches on a built play screen and follows a change from the toggle through
 * the stored preference to the sound and vibration managers. Results are read from the toggles,
 * the log, the preference store and the recorded audio and haptic calls. The first test rebuilds
 * the world for each case, because the switches take their state from the store while the screen
 * is built.
 */
#include "audio/settings_manager.hpp"

#include <string>
#include <vector>

#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/prefs/preference_store.hpp"
#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::HapticPreset;
using platform::LogLevel;

class SettingsManagerTest : public PlayScreenFixture {
  protected:
    std::vector<std::string> SettingLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Texts(LogLevel::Info))
            if (line.rfind("Music: ", 0) == 0 || line.rfind("Effect: ", 0) == 0 ||
                line.rfind("Vibration: ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    static bool Stored(const char* key) { return platform::Preferences().HasKey(key); }
};

TEST_F(SettingsManagerTest, TheSwitchesShowTheStoredValuesWithoutStoringAnything) {
    struct Case {
        bool music, effect, vibration;
    };
    // In the second case music and vibration are stored as false while effect stays absent and
    // reads as true by default. A key may therefore exist only where the case says false; any
    // other key would have been written by building the screen.
    for (const Case c : {Case{true, true, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.music);
        world.reset();  // a fresh run for each case
        SingletonRegistry::ResetAll();
        world = std::make_unique<platform::World>(&backend);
        platform::Preferences().DeleteAll();
        if (!c.music) Data::SetVolumeMusic(false);
        if (!c.vibration) Data::SetVibration(false);
        // Cleared after the setup so that the lines compared below come from building the screen
        // alone.
        log.Clear();
        BuildScreen();
        EXPECT_EQ(SettingLines(),
                  (std::vector<std::string>{
                      std::string("Music: ") + platform::BoolText(c.music),
                      std::string("Effect: ") + platform::BoolText(c.effect),
                      std::string("Vibration: ") + platform::BoolText(c.vibration)}));
        EXPECT_EQ(ui->musicToggle->isOn, c.music);
        EXPECT_EQ(ui->musicEffectToggle->isOn, c.effect);
        EXPECT_EQ(ui->vibrationToggle->isOn, c.vibration);
        EXPECT_EQ(Stored("VolumeMusic"), !c.music);
        EXPECT_FALSE(Stored("VolumeEffect"));
        EXPECT_EQ(Stored("Vibration"), !c.vibration);
    }
}

TEST_F(SettingsManagerTest, TheMusicSwitchPausesAndResumesTheTrack) {
    BuildScreen();
    ui->settingView->ShowInstantly();
    Step();
    platform::AudioSource& music = *SoundManager::Instance()->activeBGM;
    RunFor(1.0);
    ui->musicToggle->Click();
    EXPECT_FALSE(Data::VolumeMusic());
    EXPECT_TRUE(music.IsPaused());
    // The position is taken while paused and compared after another second of play time, so a
    // track that ran on silently or restarted from zero would fail.
    const double pausedAt = music.Time();
    RunFor(1.0);
    ui->musicToggle->Click();
    EXPECT_TRUE(Data::VolumeMusic());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), pausedAt, 1e-6);
    RunFor(0.2);
    EXPECT_EQ(music.volume(), 1.0f);
}

// The managers are called directly after the clicks: they must consult the stored switch
// themselves, since the toggles do nothing else to silence them.
TEST_F(SettingsManagerTest, EffectsAndVibrationSwitchesOnlyStore) {
    BuildScreen();
    ui->settingView->ShowInstantly();
    Step();
    ui->musicEffectToggle->Click();
    ui->vibrationToggle->Click();
    EXPECT_FALSE(Data::VolumeEffect());
    EXPECT_FALSE(Data::Vibration());
    SoundManager::Instance()->PlayEffect("click");
    VibrationManager::Instance()->Vibrate(1);
    EXPECT_TRUE(audio.Calls(platform::AudioCall::Kind::OneShot).empty());
    EXPECT_TRUE(haptics.played().empty());
}

TEST_F(SettingsManagerTest, OnlyTheFiveMappedLevelsVibrate) {
    // Ten calls in rising order leave five presets in that order; the other levels must play
    // nothing instead of falling back to some default preset.
    for (int level : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}) VibrationManager::Instance()->Vibrate(level);
    EXPECT_EQ(haptics.played(),
              (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::Success,
                                         HapticPreset::Warning, HapticPreset::Failure,
                                         HapticPreset::RigidImpact}));
}

}  // namespace
