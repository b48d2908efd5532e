#include "levels/level4.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::Vec2;

// Level 4 from its own template in the play scene: four chicks in sight, the fifth under the
// hen, and a stepper with a check button.
class Level4Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 4);
        level = LevelOnScreen<Level4>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->stepper, nullptr);
    }
    // Taps the stepper's buttons until it shows `value`.
    void Enter(float value) {
        for (int i = 0; i < 20 && level->stepper->Value() < value; ++i)
            Tap("Level4/Answer/Stepper/Plus");
        for (int i = 0; i < 20 && level->stepper->Value() > value; ++i)
            Tap("Level4/Answer/Stepper/Minus");
        ASSERT_EQ(level->stepper->Value(), value);
    }

    Level4* level = nullptr;
};

// Only 5 passes; every other value is one wrong answer at the stepper and the level stays
// open for another try.
TEST_F(Level4Test, OnlyFivePassesAndEveryOtherValueIsOneWrongAnswer) {
    int wrong = 0;
    for (const float value : {0.0f, 4.0f, 6.0f, 9.0f, 4.999f}) {
        SCOPED_TRACE(value);
        level->stepper->SetValue(value);
        level->CheckWinCondition();
        ++wrong;
        EXPECT_FALSE(level->IsPassed());
        EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
        GameManager::Instance()->errorCount = GameManager::ErrorChances;  // no popup in the way
    }
    level->stepper->SetValue(5);
    level->CheckWinCondition();
    EXPECT_TRUE(level->IsPassed());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    const platform::GameObject* mark = level->gameObject().Find("CorrectMark");
    EXPECT_NEAR(mark->position().x, level->stepper->gameObject().position().x, 1.0f);
    EXPECT_GE(mark->position().y, level->stepper->gameObject().position().y - 0.5f);
}

// A player counts the four chicks in sight: wrong. Sliding the hen aside shows the fifth,
// with no verdict for the slide itself; 5 then passes and the success view opens.
TEST_F(Level4Test, CountingWhatShowsIsWrongAndMovingTheHenShowsTheFifthChick) {
    Enter(4);
    ASSERT_TRUE(Tap("Level4/Answer/AnswerButton"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);

    const auto hen = CentreOf("Level4/Hen");
    const auto hidden = world->Find("Level4/HiddenChick");
    ASSERT_TRUE(hen && hidden);
    EXPECT_NEAR(hen->x, hidden->position().x, 1.0f);  // the hen sits on it
    Drag(*hen, *hen + Vec2{-330, 260});
    RunFor(0.5);
    const auto moved = CentreOf("Level4/Hen");
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->x, hen->x - 330, 2.0f);
    EXPECT_NEAR(moved->y, hen->y + 260, 2.0f);
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 1)
        << "the slide gives no verdict";
    EXPECT_EQ(ErrorsCounted(), 1);

    Enter(5);
    ASSERT_TRUE(Tap("Level4/Answer/AnswerButton"));
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 5);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

// The chicks count off where the player is looking: once 5 passes, a number pops up by each
// chick, one after another, and the last, "5", by the one the hen sat on, all before the
// success card and none hidden by the correct mark at the stepper. A wrong count shows none.
TEST_F(Level4Test, TheChicksCountOffOneToFiveOnceFivePasses) {
    const char* const badges[] = {"One", "Two", "Three", "Four", "Five"};
    const auto badge = [this](const char* name) {
        return level->gameObject().Find("CountOff/" + std::string(name));
    };
    const auto shownNow = [&] {
        int shown = 0;
        for (const char* name : badges) shown += badge(name) && badge(name)->activeInHierarchy();
        return shown;
    };
    Enter(4);
    ASSERT_TRUE(Tap("Level4/Answer/AnswerButton"));
    RunFor(1.0);
    EXPECT_EQ(shownNow(), 0);

    Enter(5);
    ASSERT_TRUE(Tap("Level4/Answer/AnswerButton"));
    ASSERT_TRUE(level->IsPassed());
    std::vector<int> seen;
    for (int frame = 0; frame < 45; ++frame) {  // 0.75 s: before the card
        Step();
        if (seen.empty() || seen.back() != shownNow()) seen.push_back(shownNow());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5})) << "one at a time, in order";
    EXPECT_NE(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);

    const platform::GameObject* five = badge("Five");
    const platform::GameObject* hidden = world->Find("Level4/HiddenChick");
    ASSERT_TRUE(five && hidden);
    EXPECT_LT((five->position() - hidden->position()).xy().Length(), 120.0f);
    EXPECT_EQ(five->Find("Number")->GetComponent<platform::Text>()->text, "5");
    const platform::GameObject* mark = level->gameObject().Find("CorrectMark");
    ASSERT_NE(mark, nullptr);
    for (const char* name : badges)
        EXPECT_EQ(ShareHiddenBy(*mark, LevelBase::CorrectMarkScale,
                                "Level4/CountOff/" + std::string(name)),
                  0)
            << name;
}

}  // namespace
