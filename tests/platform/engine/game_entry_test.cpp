/*
 * Checks that the process-wide game entry starts empty, hands back what was set and lets the
 * stored function be called.
 */
#include "platform/engine/game_entry.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

int registered = 0;
void CountRegistration() {
    ++registered;
}

TEST(GameEntryTest, HoldsNothingUntilTheProgramSetsItThenWhatWasSet) {
    const platform::GameEntry& entry = platform::CurrentGameEntry();
    EXPECT_EQ(entry.registerComponents, nullptr);
    EXPECT_EQ(entry.configureServices, nullptr);
    EXPECT_EQ(std::string_view(entry.firstScene), "");

    platform::SetGameEntry({&CountRegistration, "0_Splash", nullptr});
    ASSERT_NE(platform::CurrentGameEntry().registerComponents, nullptr);
    platform::CurrentGameEntry().registerComponents();
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(std::string_view(platform::CurrentGameEntry().firstScene), "0_Splash");
    // The entry outlives this test, so it is emptied again for whatever runs later in the same
    // process.
    platform::SetGameEntry({});
}

}  // namespace
