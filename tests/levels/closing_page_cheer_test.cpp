// The closing page after the last riddle, from its shipped template: it cheers the player who
// got there (a burst, the success sound and haptic, once the page has faded in) and offers the
// level select, over the page, to play a riddle again.
#include "levels/closing_page_cheer.hpp"

#include <string>
#include <vector>

#include "core/data.hpp"
#include "core/level_prefab_register.hpp"
#include "levels/level_continue.hpp"
#include "platform/haptics/haptic_preset.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/reward_scene_fixture.hpp"

namespace {

using platform::HapticPreset;
using platform::LogLevel;

class ClosingPageCheerTest : public RewardSceneFixture {
  protected:
    void SetUp() override {
        Load();
        closingPage = LevelPrefabRegister::LevelCount();
        Data::SetLevelIndex(closingPage);
        Data::SetLevelUnlock(closingPage, true);
        Play();
    }
    int PiecesInTheAir() const {
        int n = 0;
        world->VisitObjects([&n](platform::GameObject* o) {
            n += o->name().rfind("CelebrationPiece", 0) == 0 && o->activeInHierarchy();
            return true;
        });
        return n;
    }

    int closingPage = 0;
};

TEST_F(ClosingPageCheerTest, ThePageCheersOnceItHasFadedIn) {
    ASSERT_NE(Level(), nullptr);
    ASSERT_NE(Level()->GetComponent<LevelContinue>(), nullptr);
    ASSERT_NE(Level()->GetComponent<ClosingPageCheer>(), nullptr);
    // The cheer waits for the page to show; then the pieces fly at once.
    for (int frame = 0; frame < 180 && OneShots("success") == 0; ++frame) Step();
    Step();
    EXPECT_GT(PiecesInTheAir(), 8);
    EXPECT_EQ(OneShots("success"), 1);
    ASSERT_FALSE(haptics.played().empty());
    EXPECT_EQ(haptics.played().back(), HapticPreset::Success);
    // No riddle: no mark, no completion, no error.
    RunFor(3.0);
    EXPECT_EQ(PiecesInTheAir(), 0);
    EXPECT_EQ(OneShots("success"), 1);
    EXPECT_EQ(OneShots("correct"), 0);
    EXPECT_EQ(Data::LevelIndex(), closingPage);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Its button opens the level select over the page; back from there, the page is still on.
TEST_F(ClosingPageCheerTest, ItsButtonOpensTheLevelSelect) {
    EXPECT_FALSE(ui->levelView->IsVisible());
    ASSERT_TRUE(Tap("LevelContinue/Card/ReplayButton"));
    RunFor(1.0);
    EXPECT_TRUE(ui->levelView->IsVisible());
    ui->levelView->Hide();
    RunFor(1.0);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level()->GetComponent<LevelContinue>(), nullptr);

    // From there a riddle is one tap away: level 1 replaces the page, its title back.
    ASSERT_TRUE(Tap("LevelContinue/Card/ReplayButton"));
    RunFor(1.0);
    ASSERT_TRUE(Tap("LevelSelectView/Pages/Page (1)/Level (1)"));
    RunFor(1.5);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->GetComponent<LevelContinue>(), nullptr);
    EXPECT_EQ(Data::LevelIndex(), 1);
    EXPECT_TRUE(ui->titleObject->activeSelf());
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
