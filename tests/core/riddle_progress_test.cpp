// The player's standing over the riddles of the shipped register: every level but the closing
// page is a riddle, only a solve counts (a skip's unlock does not), and the riddle being
// solved right now may be counted before it is stored.
#include "core/riddle_progress.hpp"

#include <vector>

#include "core/data.hpp"
#include "core/level_prefab_register.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

class RiddleProgressTest : public PlaySceneFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(world->LoadScene("1_Play")); }
};

TEST_F(RiddleProgressTest, CountsTheSolvedRiddlesOnly) {
    const int riddles = LevelPrefabRegister::LevelCount() - 1;
    ASSERT_GT(riddles, 2);
    EXPECT_EQ(RiddleProgress::RiddleCount(), riddles);
    EXPECT_EQ(RiddleProgress::SolvedCount(), 0) << "a fresh install";

    // Unlocks (what a skip leaves) count for nothing.
    for (int level = 1; level <= riddles + 1; ++level) Data::SetLevelUnlock(level, true);
    EXPECT_EQ(RiddleProgress::SolvedCount(), 0);

    Data::SetLevelSolved(1, true);
    Data::SetLevelSolved(riddles, true);
    Data::SetLevelSolved(riddles + 1, true);  // the closing page is no riddle
    const struct {
        int alsoSolved;
        int expected;
    } cases[] = {
        {0, 2},           {2, 3},  // the riddle on screen, not stored yet
        {1, 2},                    // already stored: counted once
        {riddles + 1, 2},          // the closing page
        {-3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alsoSolved);
        EXPECT_EQ(RiddleProgress::SolvedCount(c.alsoSolved), c.expected);
    }
    Data::SetLevelSolved(riddles, false);
    EXPECT_EQ(RiddleProgress::SolvedCount(), 1);
}

}  // namespace
