// The closing page after the last riddle, from its shipped template: it cheers the player who
// solved every riddle (a burst, the success sound and haptic, once the page has faded in) and
// tells one who skipped some how many are left, its words read clearly on its card, and it
// offers the level select, over the page, to play a riddle again.
#include "levels/closing_page_cheer.hpp"

#include <set>
#include <string>
#include <vector>

#include "core/data.hpp"
#include "core/level_prefab_register.hpp"
#include "levels/level_continue.hpp"
#include "platform/haptics/haptic_preset.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/reward_scene_fixture.hpp"

namespace {

using platform::HapticPreset;
using platform::LogLevel;

class ClosingPageCheerTest : public RewardSceneFixture {
  protected:
    void SetUp() override {
        Load();
        closingPage = LevelPrefabRegister::LevelCount();
        SolveAllBut({});
        Data::SetLevelIndex(closingPage);
        Data::SetLevelUnlock(closingPage, true);
        Play();
    }
    // Stores every riddle as solved except the `skipped` ones.
    void SolveAllBut(const std::set<int>& skipped) {
        for (int level = 1; level < closingPage; ++level)
            Data::SetLevelSolved(level, !skipped.count(level));
    }
    std::string Words(const char* path) const {
        return Level()->Find(path)->GetComponent<platform::Text>()->text;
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

// Only a player who solved them all is cheered and told so; one who skipped (or never solved)
// some is told how many are left, and the button leads on to them.
TEST_F(ClosingPageCheerTest, ItsWordsAndItsCheerAreTrueForSkippersToo) {
    const struct {
        std::set<int> skipped;
        bool cheer;
        std::string heading, body, button;
    } cases[] = {
        {{}, true, "All thirty riddles solved!", "What a journey", "Play one again"},
        {{30},
         false,
         "You reached the end!",
         "Still unsolved: 1 of the 30 riddles.",
         "Solve the rest"},
        {{3, 12, 17},
         false,
         "You reached the end!",
         "Still unsolved: 3 of the 30 riddles.",
         "Solve the rest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        SolveAllBut(c.skipped);
        const int cheersBefore = OneShots("success");
        game->OpenLevel(closingPage);
        RunFor(1.5);
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Level()->GetComponent<LevelContinue>(), nullptr);
        EXPECT_EQ(Words("Card/Heading"), c.heading);
        EXPECT_EQ(Words("Card/Body").rfind(c.body, 0), 0u) << Words("Card/Body");
        EXPECT_EQ(Words("Card/ReplayButton/Label"), c.button);
        EXPECT_EQ(OneShots("success") - cheersBefore, c.cheer ? 1 : 0);
        EXPECT_EQ(PiecesInTheAir() > 0, c.cheer);
        RunFor(3.0);
    }
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{});
}

// The heading and the body lie on the white card, the button's label on the button's fill:
// each reads with a contrast of at least 4.5 to 1, as normal-sized text must.
TEST_F(ClosingPageCheerTest, ItsWordsReadClearlyOnWhatLiesUnderThem) {
    ASSERT_NE(Level(), nullptr);
    const struct {
        const char* words;
        const char* under;
    } cases[] = {
        {"Card/Heading", "Card"},
        {"Card/Body", "Card"},
        {"Card/ReplayButton/Label", "Card/ReplayButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        platform::GameObject* words = Level()->Find(c.words);
        platform::GameObject* under = Level()->Find(c.under);
        ASSERT_NE(words, nullptr);
        ASSERT_NE(under, nullptr);
        const platform::Text* text = words->GetComponent<platform::Text>();
        const platform::Image* fill = under->GetComponent<platform::Image>();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(fill, nullptr);
        EXPECT_GE(ContrastRatio(text->color, fill->color), 4.5);
    }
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
