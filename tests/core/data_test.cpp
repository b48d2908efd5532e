#include "core/data.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "platform/engine/log.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/prefs/scoped_memory_preferences.hpp"

using platform::PreferenceValue;
using Values = std::map<std::string, PreferenceValue>;

namespace {

PreferenceValue Int(int value) {
    return {std::to_string(value), true};
}

class DataTest : public testing::Test {
  protected:
    platform::PreferenceStore& Store() { return prefs_.Store(); }
    platform::ScopedMemoryPreferences prefs_;
};

TEST_F(DataTest, FreshInstallReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(Data::LevelIndex(), 1);
    EXPECT_EQ(Data::Coins(), 25);
    EXPECT_TRUE(Data::VolumeMusic());
    EXPECT_TRUE(Data::VolumeEffect());
    EXPECT_TRUE(Data::Vibration());
    for (int n : {0, 1, 3, 7, 30, 31}) {
        EXPECT_FALSE(Data::GetLevelUnlock(n)) << n;
        EXPECT_FALSE(Data::GetSignIn(n)) << n;
    }
    EXPECT_TRUE(Store().Snapshot().empty());
}

// Each setter writes exactly its key with the value as given (no range check, flags as 1/0),
// and the getter reads that value back (values in range; the next test has the others).
TEST_F(DataTest, SettersWriteTheirKeyAndGettersReadIt) {
    struct Case {
        std::function<void()> set;
        std::function<int()> get;  // bools as 1/0
        const char* key;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {[] { Data::SetCoins(0); }, [] { return Data::Coins(); }, "Coins", 0},  // not 25
        {[] { Data::SetCoins(INT_MAX); }, [] { return Data::Coins(); }, "Coins", INT_MAX},
        {[] { Data::SetLevelIndex(31); }, [] { return Data::LevelIndex(); }, "LevelIndex", 31},
        {[] { Data::SetLevelUnlock(3, false); }, [] { return int{Data::GetLevelUnlock(3)}; },
         "LevelUnlock3", 0},
        {[] { Data::SetLevelUnlock(12, true); }, [] { return int{Data::GetLevelUnlock(12)}; },
         "LevelUnlock12", 1},
        {[] { Data::SetSignIn(0, true); }, [] { return int{Data::GetSignIn(0)}; }, "SignIn0", 1},
        {[] { Data::SetSignIn(7, false); }, [] { return int{Data::GetSignIn(7)}; }, "SignIn7", 0},
        {[] { Data::SetVolumeMusic(false); }, [] { return int{Data::VolumeMusic()}; },
         "VolumeMusic", 0},
        {[] { Data::SetVolumeEffect(false); }, [] { return int{Data::VolumeEffect()}; },
         "VolumeEffect", 0},
        {[] { Data::SetVibration(false); }, [] { return int{Data::Vibration()}; }, "Vibration", 0},
        {[] { Data::SetVibration(true); }, [] { return int{Data::Vibration()}; }, "Vibration", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        Store().DeleteAll();
        c.set();
        EXPECT_EQ(Store().Snapshot(), (Values{{c.key, Int(c.value)}}));
        EXPECT_EQ(c.get(), c.value);
    }
}

// A stored level below 1 or a negative balance reads as the nearest valid value, with one
// warning naming the key and the value however often it is read; the stored value stays.
// Outside the play scene there is no level list, so no upper end (the play scene's own
// table is in tests/core/play_scene_flow_test.cpp).
TEST_F(DataTest, StoredValuesOutOfRangeReadAsTheNearestValidOne) {
    struct Case {
        const char* key;
        int stored;
        int read;
        const char* warning;  // nullptr: none
    };
    const Case cases[] = {
        {"LevelIndex", -3, 1,
         "Preference \"LevelIndex\" holds -3, outside the levels 1 or more; "
         "read as 1"},
        {"LevelIndex", 0, 1,
         "Preference \"LevelIndex\" holds 0, outside the levels 1 or more; "
         "read as 1"},
        {"LevelIndex", INT_MIN, 1,
         "Preference \"LevelIndex\" holds -2147483648, outside the "
         "levels 1 or more; read as 1"},
        {"LevelIndex", 1, 1, nullptr},
        {"LevelIndex", 999, 999, nullptr},
        {"Coins", -1, 0, "Preference \"Coins\" holds -1, a negative balance; read as 0"},
        {"Coins", INT_MIN, 0,
         "Preference \"Coins\" holds -2147483648, a negative balance; "
         "read as 0"},
        {"Coins", 0, 0, nullptr},
        {"Coins", INT_MAX, INT_MAX, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        platform::ScopedMemoryPreferences store;  // a store of its own: warnings start afresh
        store.Store().SetInt(c.key, c.stored);
        platform::LogCapture log;
        for (int read = 0; read < 3; ++read) {
            const int value = std::string(c.key) == "Coins" ? Data::Coins() : Data::LevelIndex();
            EXPECT_EQ(value, c.read);
        }
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        EXPECT_EQ(log.Lines().size(), c.warning ? 1u : 0u);
        EXPECT_EQ(store.Store().Snapshot(), (Values{{c.key, Int(c.stored)}}));
    }
}

// Flags default to false (the key must exist and hold 1); switches default to true (absent,
// or holding 1). Any stored value other than 1 is false for both.
TEST_F(DataTest, FlagsAndSwitchesDefaultApart) {
    struct Case {
        std::optional<int> stored;  // nullopt: key absent
        bool flag;
        bool setting;
    };
    const Case cases[] = {
        {std::nullopt, false, true}, {1, true, true},   {0, false, false},
        {5, false, false},           {2, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        Store().DeleteAll();
        if (c.stored) {
            for (const char* key :
                 {"LevelUnlock4", "SignIn4", "VolumeMusic", "VolumeEffect", "Vibration"})
                Store().SetInt(key, *c.stored);
        }
        EXPECT_EQ(Data::GetLevelUnlock(4), c.flag);
        EXPECT_EQ(Data::GetSignIn(4), c.flag);
        EXPECT_EQ(Data::VolumeMusic(), c.setting);
        EXPECT_EQ(Data::VolumeEffect(), c.setting);
        EXPECT_EQ(Data::Vibration(), c.setting);
    }
}

// No cache: whatever the store holds now is what Data reads, even a store swapped in later.
TEST_F(DataTest, ReadsTheCurrentStoreOnEveryAccess) {
    Data::SetCoins(70);
    Store().SetInt("Coins", 12);
    EXPECT_EQ(Data::Coins(), 12);
    {
        platform::ScopedMemoryPreferences other;
        EXPECT_EQ(Data::Coins(), 25);
        Data::SetCoins(3);
    }
    EXPECT_EQ(Data::Coins(), 12);
}

TEST(DataConstants, MatchTheGameEconomyAndNames) {
    EXPECT_EQ(Data::TipsCost, 25);
    EXPECT_EQ(Data::SkipLevelCost, 50);
    EXPECT_EQ(Data::AdRewardAdd, 40);
    EXPECT_EQ(Data::SignInRewardBase, 10);
    EXPECT_EQ(Data::version, "1.0.0");
    EXPECT_EQ(Data::path_sound, "Sounds/");
    EXPECT_EQ(Data::scene_splash, "0_Splash");
    EXPECT_EQ(Data::scene_play, "1_Play");
    EXPECT_EQ(Data::localizationUI, "Localization_UI");
    EXPECT_EQ(Data::url_game, "");
    EXPECT_EQ(Data::url_othergame, "");
    EXPECT_EQ(Data::SignInStartDateKey, "SignInStartDate");
}

}  // namespace
