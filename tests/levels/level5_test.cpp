// Level 5 from its shipped template: the title is gone while the level is on screen, the
// stepper's check is wrong whatever it shows, and the fallen question put back in the title's
// place passes the level.
#include "levels/level5.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "levels/level_base.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/ui/stepper.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Vec2;

class Level5Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("en", 5); }

    GameObject* Title() const { return UIManager::Instance()->titleObject.get(); }
    bool Shows(const char* mark) const {
        return world->Find(std::string("Level5/") + mark) != nullptr;
    }
    // Wrong marks still showing (a mark switches itself off once it has faded).
    int WrongMarks() const {
        int marks = 0;
        if (const GameObject* level = world->Find("Level5"))
            for (std::size_t i = 0; i < level->ChildCount(); ++i)
                if (level->Child(i)->name() == "WrongMark" && level->Child(i)->activeSelf())
                    ++marks;
        return marks;
    }
};

TEST_F(Level5Test, TheTitleIsHiddenAndTheStepperIsWrongWhateverItShows) {
    ASSERT_NE(world->Find("Level5"), nullptr);
    EXPECT_FALSE(Title()->activeSelf());
    GameObject* stepperObject = world->Find("Level5/Board/StepperSlot/Stepper");
    auto* stepper = stepperObject->GetComponent<platform::Stepper>();
    ASSERT_NE(stepper, nullptr);
    for (const float value : {0.0f, 3.0f, 99.0f}) {
        SCOPED_TRACE(value);
        stepper->SetValue(value);
        ASSERT_TRUE(Tap("Level5/Board/CheckButton"));
        ASSERT_EQ(WrongMarks(), 1);
        EXPECT_EQ(world->Find("Level5/WrongMark")->position(), stepperObject->position());
        EXPECT_FALSE(Shows("CorrectMark"));
        RunFor(1.5);  // the mark fades; the level stays open for another try
        EXPECT_EQ(WrongMarks(), 0);
    }
}

// The question dropped on the floor glides back with a wrong mark; put in the title's place,
// it settles there upright and the level passes at that place.
TEST_F(Level5Test, TheFallenQuestionPutBackInTheTitlesPlacePasses) {
    const Vec2 home = *CentreOf("Level5/FallenQuestion");
    const Vec2 slot = *CentreOf("Level5/TitleSlot");
    Drag(home, home + Vec2{0, 500});
    RunFor(0.5);
    EXPECT_EQ(WrongMarks(), 1);
    EXPECT_FALSE(Shows("CorrectMark"));
    RunFor(1.0);
    EXPECT_NEAR(CentreOf("Level5/FallenQuestion")->y, home.y, 2.0f);

    Drag(home, slot);
    ASSERT_TRUE(Shows("CorrectMark"));
    const GameObject* question = world->Find("Level5/FallenQuestion");
    // In the title's place, lowered just enough to stay clear of the top bar's buttons.
    const GameObject* mark = world->Find("Level5/CorrectMark");
    const float slotY = world->Find("Level5/TitleSlot")->position().y;
    EXPECT_EQ(mark->position().x, world->Find("Level5/TitleSlot")->position().x);
    EXPECT_LE(mark->position().y, slotY);
    EXPECT_GT(mark->position().y, slotY - 150);
    EXPECT_TRUE(ClearOfTheBars(*mark, LevelBase::CorrectMarkScale));
    EXPECT_EQ(question->position(), world->Find("Level5/TitleSlot/Anchor")->position());
    EXPECT_EQ(question->rotation(), 0.0f);
    EXPECT_EQ(WrongMarks(), 0);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 6);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Home and play again make a new level 5, which keeps the title hidden; another level brings
// it back.
TEST_F(Level5Test, TheTitleStaysHiddenWhenLevelFiveReopensAndComesBackAfterwards) {
    ASSERT_TRUE(Tap("Canvas/BottomBar/HomeButton"));
    RunFor(1.0);
    ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
    RunFor(1.0);
    ASSERT_NE(world->Find("Level5"), nullptr);
    EXPECT_FALSE(Title()->activeSelf());

    GameManager::Instance()->OpenLevel(1);
    RunFor(1.0);
    EXPECT_EQ(world->Find("Level5"), nullptr);
    EXPECT_TRUE(Title()->activeSelf());
}

// Whichever of two levels without a title goes first, the title stays hidden while one of them
// is left.
TEST_F(Level5Test, TheTitleStaysHiddenUntilTheLastLevelFiveGoes) {
    GameObject* first = LevelManager::Instance()->CurrentLevel();
    ASSERT_NE(first, nullptr);
    const platform::TemplateRef level5 = cache.Load("Prefabs/Levels/Level5.json");
    ASSERT_NE(level5, nullptr);
    GameObject* second = world->Instantiate(*level5, UIManager::Instance()->levelTransform.get());
    ASSERT_NE(second, nullptr);

    world->Destroy(first);
    EXPECT_FALSE(Title()->activeSelf());
    world->Destroy(second);
    EXPECT_TRUE(Title()->activeSelf());

    // The closing page has no title either: made before level 5 goes, it keeps it hidden.
    GameObject* third = world->Instantiate(*level5, UIManager::Instance()->levelTransform.get());
    const platform::TemplateRef closing = cache.Load("Prefabs/Levels/LevelContinue.json");
    ASSERT_NE(closing, nullptr);
    GameObject* page = world->Instantiate(*closing, UIManager::Instance()->levelTransform.get());
    world->Destroy(third);
    EXPECT_FALSE(Title()->activeSelf());
    world->Destroy(page);
    EXPECT_TRUE(Title()->activeSelf());
}

}  // namespace
