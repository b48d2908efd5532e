// Level 11 from its own template: "where is the moon?" over four pictures that are not the
// moon; the word "moon" of the title is the answer. The title comes per language, and a
// language without one of its own shows none.
#include "levels/level11.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "levels/level_base.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;

const char* const kTitleCN = "Canvas/PlayView/LevelArea/Level/Level11/TitleCN";
const char* const kTitleEN = "Canvas/PlayView/LevelArea/Level/Level11/TitleEN";

class Level11Test : public PlaySceneFixture {
  protected:
    Level11Test() { AddAThirdLanguage(); }

    Level11* Open(const char* language) {
        StartPlaying(language, 11);
        return world->FindObjectOfType<Level11>();
    }
    bool Shows(const char* path) const {
        const GameObject* object = ObjectAt(path);
        return object && object->activeSelf();
    }
};

struct TitleCase {
    const char* language;
    bool chinese;
    bool english;
};

class Level11TitleTest : public Level11Test, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Level11TitleTest, TwoSecondsInTheTitleOfTheLanguageShowsAndNoneForAnyOther) {
    const TitleCase c = GetParam();
    ASSERT_NE(Open(c.language), nullptr);
    GameManager::Instance()->OpenLevel(11);
    Step();  // the fresh copy's first frame
    RunFor(1.9);
    EXPECT_FALSE(Shows(kTitleCN));
    EXPECT_FALSE(Shows(kTitleEN));
    RunFor(0.1);
    EXPECT_EQ(Shows(kTitleCN), c.chinese);
    EXPECT_EQ(Shows(kTitleEN), c.english);
}

INSTANTIATE_TEST_SUITE_P(Languages, Level11TitleTest,
                         ::testing::Values(TitleCase{"zh-CN", true, false},
                                           TitleCase{"en", false, true},
                                           TitleCase{"tlh", false, false}));

// Pictures are wrong marks on themselves and the level stays (three of them, before the
// fourth error would bring up its popup); the word in the title passes it there.
class Level11AnswerTest : public Level11Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level11AnswerTest, ThePicturesAreWrongAndTheWordInTheTitleIsRight) {
    const std::string language = GetParam();
    Level11* level = Open(language.c_str());
    ASSERT_NE(level, nullptr);
    int wrong = 0;
    for (const char* tried : {"Level11/Sun", "Level11/Banana", "Level11/Cheese"}) {
        SCOPED_TRACE(tried);
        ASSERT_TRUE(Tap(tried));
        ++wrong;
        EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
        EXPECT_FALSE(level->IsPassed());
    }
    RunFor(1.5);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Hidden);

    const char* word = language == "en" ? "Level11/TitleEN/Moon" : "Level11/TitleCN/Moon";
    ASSERT_TRUE(Tap(word));
    EXPECT_TRUE(level->IsPassed());
    ASSERT_NE(world->Find("Level11/CorrectMark"), nullptr);
    // On the word, lowered just enough to stay clear of the top bar's buttons.
    const platform::GameObject* mark = world->Find("Level11/CorrectMark");
    EXPECT_EQ(mark->position().x, world->Find(word)->position().x);
    EXPECT_TRUE(ClearOfTheBars(*mark, LevelBase::CorrectMarkScale));
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 12);
}

INSTANTIATE_TEST_SUITE_P(Languages, Level11AnswerTest, ::testing::Values("en", "zh-CN"));

TEST_F(Level11Test, TheCheckItselfGivesNoVerdict) {
    Level11* level = Open("en");
    ASSERT_NE(level, nullptr);
    level->CheckWinCondition();
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
}

}  // namespace
