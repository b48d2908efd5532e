// Level 6 from its own template in the play scene: a kilo of cotton against a kilo of iron
// on a balanced scale, a title per language and three answer buttons.
#include "levels/level6.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;

const char* const kTitleCN = "Canvas/PlayView/LevelArea/Level/Level6/TitleCN";
const char* const kTitleEN = "Canvas/PlayView/LevelArea/Level/Level6/TitleEN";
const char* const kStandIn = "Canvas/PlayView/LevelArea/Level/Level6/TitleStandIn";

class Level6Test : public PlaySceneFixture {
  protected:
    Level6Test() { AddAThirdLanguage(); }

    Level6* Open(const char* language) {
        StartPlaying(language, 6);
        return world->FindObjectOfType<Level6>();
    }
    bool Shows(const char* path) const {
        const GameObject* object = ObjectAt(path);
        return object && object->activeSelf();
    }
    // The mark sits on the button (the answer row breathes a little, so give or take that).
    void ExpectAt(const char* mark, const char* button) const {
        ASSERT_NE(world->Find(mark), nullptr);
        const platform::Vec3 at = world->Find(mark)->position();
        const platform::Vec3 expected = world->Find(button)->position();
        EXPECT_NEAR(at.x, expected.x, 12);
        EXPECT_NEAR(at.y, expected.y, 12);
    }
};

struct TitleCase {
    const char* language;
    bool chinese;
};

class Level6TitleTest : public Level6Test, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Level6TitleTest, TheTitleOfTheLanguageShowsTwoSecondsInAndEnglishForAnyOther) {
    const TitleCase c = GetParam();
    ASSERT_NE(Open(c.language), nullptr);
    EXPECT_EQ(Shows(kTitleCN), c.chinese);
    EXPECT_EQ(Shows(kTitleEN), !c.chinese);

    // A fresh copy of the level waits its two seconds again.
    GameManager::Instance()->OpenLevel(6);
    Step();  // its first frame
    RunFor(1.9);
    EXPECT_FALSE(Shows(kTitleCN));
    EXPECT_FALSE(Shows(kTitleEN));
    // Meanwhile the riddle reads from a stand-in in the title's place, word for word.
    ASSERT_TRUE(Shows(kStandIn));
    const std::string early = ObjectAt(kStandIn)->GetComponent<platform::Text>()->text;
    RunFor(0.1);
    EXPECT_EQ(Shows(kTitleCN), c.chinese);
    EXPECT_EQ(Shows(kTitleEN), !c.chinese);
    EXPECT_EQ(early,
              ObjectAt(c.chinese ? kTitleCN : kTitleEN)->GetComponent<platform::Text>()->text);
    Step();
    EXPECT_FALSE(Shows(kStandIn));
}

INSTANTIATE_TEST_SUITE_P(Languages, Level6TitleTest,
                         ::testing::Values(TitleCase{"zh-CN", true}, TitleCase{"en", false},
                                           TitleCase{"tlh", false}));

// Iron is the reflex and cotton the second guess: both wrong, each at its own button, and
// the level stays; "the same" passes it there.
TEST_F(Level6Test, OnlyTheSameWeightIsRightAndEachMarkShowsAtItsButton) {
    Level6* level = Open("en");
    ASSERT_NE(level, nullptr);
    int wrong = 0;
    for (const char* tried : {"Level6/Answers/Iron", "Level6/Answers/Cotton"}) {
        SCOPED_TRACE(tried);
        ASSERT_TRUE(Tap(tried));
        ++wrong;
        EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
        EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances - wrong);
        EXPECT_FALSE(level->IsPassed());
    }
    ASSERT_NE(world->Find("Level6/WrongMark"), nullptr);
    ExpectAt("Level6/WrongMark", "Level6/Answers/Iron");
    RunFor(1.5);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Hidden);

    ASSERT_TRUE(Tap("Level6/Answers/Same"));
    EXPECT_TRUE(level->IsPassed());
    ASSERT_NE(world->Find("Level6/CorrectMark"), nullptr);
    ExpectAt("Level6/CorrectMark", "Level6/Answers/Same");
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 7);
}

TEST_F(Level6Test, TheCheckItselfGivesNoVerdict) {
    Level6* level = Open("en");
    ASSERT_NE(level, nullptr);
    level->CheckWinCondition();
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances);
}

TEST_F(Level6Test, WithoutALocalizationServiceNoTitleShows) {
    Level6* level = Open("en");
    ASSERT_NE(level, nullptr);
    level->localization = nullptr;
    level->titleEN->SetActive(false);
    level->SwitchTitle();
    EXPECT_FALSE(level->titleEN->activeSelf());
    EXPECT_FALSE(level->titleCN->activeSelf());
}

// Each wrong answer gets its own word from the weight that was picked, while the scale
// jiggles and stays level: cotton says it is a kilo too, iron that it only looks heavy. One
// says its piece at a time, and the words go by themselves.
TEST_F(Level6Test, EachWrongAnswerGetsAWordFromTheWeightPicked) {
    ASSERT_NE(Open("zh"), nullptr);
    const char* const cotton = "Canvas/PlayView/LevelArea/Level/Level6/CottonSays";
    const char* const iron = "Canvas/PlayView/LevelArea/Level/Level6/IronSays";
    EXPECT_FALSE(Shows(cotton));
    EXPECT_FALSE(Shows(iron));
    const auto* shake = world->Find("Level6/Scale")->GetComponent<platform::UiAnimation>();
    ASSERT_NE(shake, nullptr);

    ASSERT_TRUE(Tap("Level6/Answers/Cotton"));
    RunFor(0.3);
    EXPECT_TRUE(Shows(cotton));
    EXPECT_FALSE(Shows(iron));
    EXPECT_TRUE(shake->IsPlaying());
    EXPECT_EQ(ObjectAt(std::string(cotton) + "/Text")->GetComponent<platform::Text>()->text,
              "棉花：别小看我，\n我也是整整一公斤！");

    ASSERT_TRUE(Tap("Level6/Answers/Iron"));
    RunFor(0.3);
    EXPECT_FALSE(Shows(cotton));
    EXPECT_TRUE(Shows(iron));
    EXPECT_EQ(ErrorsCounted(), 2);
    RunFor(3.0);
    EXPECT_FALSE(Shows(iron)) << "gone by itself";
    EXPECT_FALSE(shake->IsPlaying());
}

}  // namespace
