// Level 2 from its shipped template: the big bad wolf passes once he is small enough, judged by
// the length of his local scale vector when a pinch ends; every other try is a wrong answer.
#include "levels/level2.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "levels/drag_item.hpp"
#include "platform/touch/pinch_scale.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::PointerPhase;
using platform::Vec2;
using platform::Vec3;

class Level2Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("en", 2); }

    GameObject* Wolf() const { return world->Find("Level2/Wolf"); }
    bool Shows(const char* mark) const {
        return world->Find(std::string("Level2/") + mark) != nullptr;
    }

    // Two fingers pressed `spread` units apart across the wolf's middle, moved to `spread` x
    // `factor` apart in small steps, then lifted one after the other.
    void Pinch(float spread, float factor) {
        const Vec2 middle = *CentreOf("Level2/Wolf");
        const auto place = [&](float distance, PointerPhase phase) {
            Push(phase, middle - Vec2{distance / 2, 0}, 1);
            Push(phase, middle + Vec2{distance / 2, 0}, 2);
            Step();
        };
        place(spread, PointerPhase::Down);
        for (int i = 1; i <= 10; ++i)
            place(spread * (1 + (factor - 1) * (i / 10.0f)), PointerPhase::Move);
        Finger(PointerPhase::Up, middle + Vec2{spread * factor / 2, 0}, 2);
        Finger(PointerPhase::Up, middle - Vec2{spread * factor / 2, 0}, 1);
    }
};

TEST_F(Level2Test, TheWolfPassesAtALengthOfPointEightOrLessWhenAPinchEnds) {
    struct Case {
        Vec3 scale;
        bool passes;
        const char* logged;
    };
    const Case cases[] = {
        {{0.46f, 0.46f, 0.46f}, true, "0.7967434"},   // just under 0.8
        {{0.47f, 0.47f, 0.47f}, false, "0.8140639"},  // just over
        {{1, 1, 1}, false, "1.732051"},               // as he stands
        {{0.2f, 0.2f, 1}, false, "1.03923"},          // flat but not small: z counts too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        GameManager::Instance()->OpenLevel(2);
        Step();
        ASSERT_NE(Wolf(), nullptr);
        Wolf()->SetLocalScale(c.scale);
        log.Clear();
        Wolf()->GetComponent<platform::PinchScale>()->onPinchEnded.Invoke();
        EXPECT_TRUE(log.Texts(LogLevel::Info).back() == c.logged);
        EXPECT_EQ(Shows("CorrectMark"), c.passes);
        EXPECT_EQ(Shows("WrongMark"), !c.passes);
    }
}

// The tries a player makes first: a tap on the wolf, the bow and the sweet, and a pinch that
// makes him bigger; each is a wrong mark where it was made. Then a real pinch does it.
TEST_F(Level2Test, WrongTriesAreMarkedAndAPinchSolvesIt) {
    ASSERT_TRUE(Tap("Level2/Wolf"));
    RunFor(0.5);  // the tap window closes, the run of one tap is checked
    ASSERT_TRUE(Shows("WrongMark"));
    EXPECT_EQ(world->Find("Level2/WrongMark")->position(), Wolf()->position());
    RunFor(1.5);

    for (const char* decoy : {"Level2/Bow", "Level2/Candy"}) {
        SCOPED_TRACE(decoy);
        ASSERT_TRUE(Tap(decoy));
        RunFor(DragItem::WrongAnswerDelay + 0.05);
        ASSERT_TRUE(Shows("WrongMark"));
        EXPECT_EQ(world->Find("Level2/WrongMark")->position(), world->Find(decoy)->position());
        RunFor(1.5);
    }

    Pinch(200, 1.3f);
    EXPECT_GT(Wolf()->localScale().x, 1.2f);
    EXPECT_TRUE(Shows("WrongMark"));
    EXPECT_FALSE(Shows("CorrectMark"));
    RunFor(1.5);
    // The fourth wrong try brought up the error popup, which keeps fingers off the level
    // until it is closed.
    Pinch(300, 0.25f);
    EXPECT_GT(Wolf()->localScale().x, 1.2f);
    ASSERT_TRUE(Tap("ErrorPopup/CloseButton"));
    RunFor(0.5);

    Pinch(300, 0.25f);
    EXPECT_LE(Wolf()->localScale().Length(), Level2::PassingScaleLength);
    EXPECT_TRUE(Shows("CorrectMark"));
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 3);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The other natural try, a gift dragged onto the wolf: it glides back home and a wrong mark
// follows; the wolf stays as big as he was and the level is not passed.
TEST_F(Level2Test, AGiftDraggedOntoTheWolfGlidesBackAsAWrongTry) {
    const Vec3 wolfScale = Wolf()->localScale();
    int tries = 0;
    for (const char* decoy : {"Level2/Bow", "Level2/Candy"}) {
        SCOPED_TRACE(decoy);
        GameObject* gift = world->Find(decoy);
        ASSERT_NE(gift, nullptr);
        const Vec3 home = gift->position();
        Drag(*CentreOf(decoy), *CentreOf("Level2/Wolf"));
        EXPECT_GT((gift->position() - home).Length(), 100) << "it followed the finger";
        RunFor(1.0);
        EXPECT_NEAR((gift->position() - home).Length(), 0, 1);
        EXPECT_EQ(ErrorsCounted(), ++tries);
        EXPECT_EQ(Wolf()->localScale(), wolfScale);
        EXPECT_FALSE(LevelOnScreen<Level2>()->IsPassed());
        RunFor(1.0);
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Hint 1 asks what makes him the BIG bad wolf, and a player grabs that word in the title:
// the title gives a little, held back, and springs home when let go, with a wrong mark for
// the try. A tap on the title moves nothing and counts nothing; the wolf is untouched.
TEST_F(Level2Test, DraggingAWordOutOfTheTitleTugsItAndSpringsBackWithAWrongMark) {
    GameObject* title = world->Find("Canvas/PlayView/TitleBar/TitleText");
    ASSERT_NE(title, nullptr);
    const auto* text = title->GetComponent<platform::RectTransform>();
    const Vec3 home = title->position();
    const auto titleCentre = CentreOf("Canvas/PlayView/TitleBar");
    ASSERT_TRUE(titleCentre);
    const Vec2 word = *titleCentre + Vec2{-150, 0};

    Finger(PointerPhase::Down, word);
    Finger(PointerPhase::Up, word);
    RunFor(0.5);
    EXPECT_EQ(ErrorsCounted(), 0) << "a tap is no tug";
    EXPECT_EQ(title->position(), home);

    const Vec2 pulledTo = word + Vec2{0, -400};
    Finger(PointerPhase::Down, word);
    for (int i = 1; i <= 12; ++i)
        Finger(PointerPhase::Move, word + (pulledTo - word) * (i / 12.0f));
    const float pulled = (title->position() - home).Length();
    EXPECT_GT(pulled, 20) << "the title gives a little";
    EXPECT_LT(pulled, 200) << "but stays stuck";
    EXPECT_LT(title->position().y, home.y) << "towards the finger";
    EXPECT_EQ(ErrorsCounted(), 0) << "no verdict while held";
    Finger(PointerPhase::Up, pulledTo);
    EXPECT_TRUE(Shows("WrongMark"));
    EXPECT_EQ(ErrorsCounted(), 1);
    RunFor(1.0);
    EXPECT_NEAR((title->position() - home).Length(), 0, 0.5f) << "sprung home";
    EXPECT_EQ(text->animationOffset(), (Vec2{0, 0}));
    EXPECT_EQ(Wolf()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(LevelOnScreen<Level2>()->IsPassed());
}

// Leaving the level while the title is held puts it back for the next riddle.
TEST_F(Level2Test, TheTitleIsBackInPlaceWhenTheLevelGoesWhileItIsHeld) {
    GameObject* title = world->Find("Canvas/PlayView/TitleBar/TitleText");
    ASSERT_NE(title, nullptr);
    const Vec3 home = title->position();
    const Vec2 word = *CentreOf("Canvas/PlayView/TitleBar");
    Finger(PointerPhase::Down, word);
    for (int i = 1; i <= 6; ++i) Finger(PointerPhase::Move, word + Vec2{0, -40.0f * i});
    ASSERT_GT((title->position() - home).Length(), 20);
    Data::SetLevelUnlock(3, true);
    LevelManager::Instance()->LoadLevel(3);  // as the level select or a skip would
    RunFor(1.0);
    ASSERT_EQ(LevelOnScreen<Level2>(), nullptr) << "the level has gone";
    EXPECT_NEAR((title->position() - home).Length(), 0, 0.5f);
}

}  // namespace
