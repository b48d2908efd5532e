/*
 * Checks that haptic requests, given as a number or as a preset, reach the installed device or are
 * quietly dropped. HeadlessHapticsDevice installs itself while it lives and records what it is
 * told to play, so the static Haptics calls need no device argument, and a recorder must exist
 * before the request it is to see.
 */
#include "platform/haptics/haptics.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/backend/headless/headless_haptics_device.hpp"
#include "platform/engine/log.hpp"
#include "platform/haptics/haptics_device.hpp"

using platform::HapticPreset;
using platform::Haptics;
using platform::HeadlessHapticsDevice;

namespace {

struct PresetCase {
    int number;
    HapticPreset preset;
    const char* name;
};

// The numbers are a contract with stored data and callers' tables: they must never move.
const PresetCase kPresets[] = {
    {0, HapticPreset::Selection, "Selection"}, {1, HapticPreset::Success, "Success"},
    {2, HapticPreset::Warning, "Warning"},     {3, HapticPreset::Failure, "Failure"},
    {4, HapticPreset::LightImpact, "Light"},   {5, HapticPreset::MediumImpact, "Medium"},
    {6, HapticPreset::HeavyImpact, "Heavy"},   {7, HapticPreset::RigidImpact, "Rigid"},
    {8, HapticPreset::SoftImpact, "Soft"},
};

TEST(HapticsTest, EveryPresetNumberReachesTheDeviceAsItsPreset) {
    HeadlessHapticsDevice device;
    std::vector<HapticPreset> expected;
    for (const PresetCase& c : kPresets) {
        Haptics::Play(c.number);
        expected.push_back(c.preset);
        EXPECT_EQ(platform::HapticPresetName(c.preset), c.name) << c.number;
    }
    // The overload that takes a preset must end at the same device as the one that takes a number.
    Haptics::Play(HapticPreset::RigidImpact);
    expected.push_back(HapticPreset::RigidImpact);
    EXPECT_EQ(device.played(), expected);
}

TEST(HapticsTest, UnknownNumbersDoNothingAndLogNothing) {
    platform::LogCapture log;
    HeadlessHapticsDevice device;
    // -1 and 9 lie just outside the valid range of 0 to 8; the two int limits cover the extremes.
    for (int number : {-1, 9, 10, 100, INT_MIN, INT_MAX}) Haptics::Play(number);
    // A cast can produce a preset that has no enumerator, so this overload has to drop unknown
    // values too.
    Haptics::Play(static_cast<HapticPreset>(42));
    EXPECT_TRUE(device.played().empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(platform::HapticPresetName(static_cast<HapticPreset>(42)), "");
}

TEST(HapticsTest, WithoutADeviceRequestsAreDropped) {
    {
        // The inner scope ends the recorder's life before the checks below, which need its
        // destructor to have run.
        HeadlessHapticsDevice device;
        EXPECT_TRUE(Haptics::IsAvailable());
    }
    // The recorder put the default (none) back when it went.
    EXPECT_EQ(platform::InstalledHapticsDevice(), nullptr);
    EXPECT_FALSE(Haptics::IsAvailable());
    Haptics::Play(HapticPreset::Success);  // nothing to reach, and no crash

    HeadlessHapticsDevice later;
    Haptics::Play(1);
    // Exactly one entry: the Success requested while no device was there was dropped, not queued
    // for the next device.
    EXPECT_EQ(later.played(), std::vector<HapticPreset>{HapticPreset::Success});
}

}  // namespace
