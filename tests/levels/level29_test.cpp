// Level 29 from its own template: "too hard? Skip it!". During the level the play screen's
// skip button does not skip: a tap only teases, holding it for 1.5 s makes the children skip
// rope, whose end changes their pictures and passes the level half a second later. Afterwards
// the button skips again and carries nothing of the level.
#include "levels/level29.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "levels/reveal_then_pass.hpp"
#include "levels/sprite_cycle.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/touch/hold_detector.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::PointerPhase;

constexpr int kCoins = 500;  // enough to skip: a skip that happens would show
constexpr const char* kSkipButton = "Canvas/BottomBar/SkipButton";

class Level29Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        Data::SetCoins(kCoins);
        StartPlaying("en", 29);
        level = LevelOnScreen<Level29>();
        ASSERT_NE(level, nullptr);
    }
    GameObject& Button() const { return UIManager::Instance()->skipButton->gameObject(); }
    template <class T>
    int OnButton() const {
        int count = 0;
        for (std::size_t i = 0; i < Button().ComponentCount(); ++i)
            if (!Button().ComponentAt(i)->IsDestroyed() &&
                dynamic_cast<const T*>(Button().ComponentAt(i)))
                ++count;
        return count;
    }
    platform::UiAnimation* Skipping() const {
        return level->target ? level->target->GetComponent<platform::UiAnimation>() : nullptr;
    }
    SpriteCycle* Rope(platform::Image* kid) const {
        return kid->gameObject().GetComponent<SpriteCycle>();
    }
    bool RopesTurning() const {
        return Rope(level->girl.get())->IsPlaying() && Rope(level->boy.get())->IsPlaying();
    }
    // The reveal: the skipping pictures, with the ropes no longer turning them over.
    bool Skipped() const {
        return level->girl->sprite == level->girlSprite && !Rope(level->girl.get())->IsPlaying();
    }
    // A finger down on the skip button, kept there `seconds`, then lifted.
    void HoldSkip(double seconds) {
        const platform::Vec2 centre = *CentreOf(kSkipButton);
        Finger(PointerPhase::Down, centre);
        RunFor(seconds);
        Finger(PointerPhase::Up, centre);
    }
    // No skip happened: still level 29 on screen, the same coins.
    void ExpectNoSkip() {
        EXPECT_EQ(Data::LevelIndex(), 29);
        EXPECT_EQ(Data::Coins(), kCoins);
        EXPECT_NE(LevelOnScreen<Level29>(), nullptr);
    }
    Level29* level = nullptr;
};

TEST_F(Level29Test, ATapOnTheSkipButtonDoesNotSkipButTeases) {
    EXPECT_EQ(level->skipButton.get(), UIManager::Instance()->skipButton.get());
    ASSERT_TRUE(Tap(kSkipButton));
    RunFor(0.2);
    ExpectNoSkip();
    EXPECT_NE(world->Find("Level29/Bubble"), nullptr) << "the riddle teases";
    EXPECT_NE(Button().localRotation(), 0.0f) << "the button wiggles";
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(world->Find("Level29/WrongMark")->position(),
              world->Find("Level29/TeaseMarkSpot")->position())
        << "beside the bubble, not over its words";
    EXPECT_FALSE(Skipping()->IsPlaying());
    RunFor(2.5);
    EXPECT_EQ(world->Find("Level29/Bubble"), nullptr);
    EXPECT_EQ(Button().localRotation(), 0.0f);
    ExpectNoSkip();
    EXPECT_FALSE(Skipped());
}

// Held a little less than 1.5 s: a tap's tease and nothing else. Held 1.5 s: the children skip
// while the finger is still down; their pictures change when the skipping ends, and the mark
// follows half a second later. Letting go after the hold is no tap.
TEST_F(Level29Test, HoldingTheSkipButtonForOneAndAHalfSecondsMakesThemSkipRope) {
    HoldSkip(Level29::HoldSeconds - 0.2);
    EXPECT_FALSE(Skipping()->IsPlaying());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);

    const platform::Vec2 centre = *CentreOf(kSkipButton);
    Finger(PointerPhase::Down, centre);
    RunFor(Level29::HoldSeconds - 0.1);
    EXPECT_FALSE(Skipping()->IsPlaying());
    RunFor(0.15);
    EXPECT_TRUE(Skipping()->IsPlaying()) << "the hold starts the skipping";
    EXPECT_TRUE(RopesTurning()) << "and the ropes go on turning";
    EXPECT_FALSE(Skipped());
    RunFor(0.3);
    Finger(PointerPhase::Up, centre);
    EXPECT_TRUE(RopesTurning()) << "letting go after the hold leaves them skipping";
    while (Skipping()->IsPlaying()) Step();
    EXPECT_TRUE(Skipped());
    EXPECT_EQ(level->boy->sprite, level->boySprite);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    RunFor(RevealSeconds + 0.05);
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level29/CorrectMark")->position(), level->target->position());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1) << "letting go after the hold teases nobody";
    RunFor(1.5);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 30);
    EXPECT_EQ(Data::Coins(), kCoins);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The ropes turn the moment the button goes down, so that a press shows it does something;
// a finger that lets go before the hold (by lifting it on the button, or by sliding off)
// stops them, the children start, and a lift on the button teases as a tap does.
struct EarlyLetGo {
    double seconds;
    bool slideOff;
};
class Level29EarlyLetGoTest : public Level29Test,
                              public ::testing::WithParamInterface<EarlyLetGo> {};

TEST_P(Level29EarlyLetGoTest, TheRopesTurnAtThePressAndStopWhenLetGoEarly) {
    const std::string rest = level->girl->sprite;
    const platform::Vec2 centre = *CentreOf(kSkipButton);
    Finger(PointerPhase::Down, centre);
    Step();
    EXPECT_TRUE(RopesTurning()) << "at the press itself";
    EXPECT_NE(level->girl->sprite, rest) << "the rope is up at once";
    std::vector<std::string> seen;
    for (double t = 0; t < GetParam().seconds; t += 1.0 / 60) {
        Step();
        if (std::find(seen.begin(), seen.end(), level->girl->sprite) == seen.end())
            seen.push_back(level->girl->sprite);
    }
    if (GetParam().seconds > 0.5) {
        EXPECT_EQ(seen.size(), 2u) << "the rope goes round";
    }
    const platform::Vec2 off{centre.x - 600, centre.y + 600};
    if (GetParam().slideOff) {
        Finger(PointerPhase::Move, off);
        Step();
        EXPECT_FALSE(RopesTurning()) << "sliding off lets go";
    }
    Finger(PointerPhase::Up, GetParam().slideOff ? off : centre);
    Step();
    EXPECT_FALSE(RopesTurning());
    EXPECT_EQ(level->girl->sprite, rest);
    EXPECT_EQ(level->boy->sprite, "Images/level29_boy.svg");
    EXPECT_EQ(MarksOnLevel("WrongMark"), GetParam().slideOff ? 0 : 1);
    RunFor(Level29::HoldSeconds);
    EXPECT_FALSE(Skipping()->IsPlaying()) << "a hold let go early never starts the skipping";
    ExpectNoSkip();
}

INSTANTIATE_TEST_SUITE_P(Lengths, Level29EarlyLetGoTest,
                         ::testing::Values(EarlyLetGo{0.05, false}, EarlyLetGo{1.0, false},
                                           EarlyLetGo{Level29::HoldSeconds - 0.1, false},
                                           EarlyLetGo{1.0, true}));

TEST_F(Level29Test, TheCheckChangesThePicturesAtOnceAndTheMarkFollowsHalfASecondLater) {
    level->CheckWinCondition();
    EXPECT_TRUE(Skipped());
    RunFor(RevealSeconds - 0.05);
    EXPECT_FALSE(level->IsPassed());
    RunFor(0.1);
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
}

// Only the finger that pressed the skip button holds: one held anywhere else does nothing.
TEST_F(Level29Test, AFingerHeldElsewhereDoesNotCount) {
    const platform::Vec2 grass{540, 300};
    Finger(PointerPhase::Down, grass);
    RunFor(Level29::HoldSeconds + 0.5);
    Finger(PointerPhase::Up, grass);
    EXPECT_FALSE(Skipping()->IsPlaying());
    EXPECT_FALSE(Skipped());
}

// Leaving the level gives the skip back, once, and takes everything the level added off.
TEST_F(Level29Test, AfterTheLevelTheSkipButtonSkipsAgainAndCarriesNothingAdded) {
    ASSERT_EQ(OnButton<platform::HoldDetector>(), 1);
    ASSERT_EQ(OnButton<platform::TouchSelectable>(), 1);
    GameManager::Instance()->OpenLevel(1);
    RunFor(1.0);
    EXPECT_EQ(OnButton<platform::HoldDetector>(), 0);
    EXPECT_EQ(OnButton<platform::TouchSelectable>(), 0);
    ASSERT_TRUE(Tap(kSkipButton));
    RunFor(1.0);
    EXPECT_EQ(Data::LevelIndex(), 2) << "one skip";
    EXPECT_EQ(Data::Coins(), kCoins - Data::SkipLevelCost) << "paid once";
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0) << "nothing teases any more";
    EXPECT_EQ(Button().localRotation(), 0.0f);
}

// Level 29 opened again over itself (home then play, or the level select): the new instance
// holds the button; it still does not skip, and its own hold still works.
class Level29ReopenTest : public Level29Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level29ReopenTest, ReopenedTheSkipButtonStillDoesNotSkip) {
    const Level29* first = level;
    if (GetParam()) {
        ASSERT_TRUE(Tap("Canvas/BottomBar/HomeButton"));
        RunFor(1.0);
        ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
    } else {
        GameManager::Instance()->OpenLevel(29);
    }
    RunFor(1.0);
    level = LevelOnScreen<Level29>();
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level, first);
    EXPECT_EQ(OnButton<platform::HoldDetector>(), 1);
    EXPECT_EQ(OnButton<platform::TouchSelectable>(), 1);
    ASSERT_TRUE(Tap(kSkipButton));
    RunFor(0.5);
    ExpectNoSkip();
    HoldSkip(Level29::HoldSeconds + 0.1);
    EXPECT_TRUE(Skipping()->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(HomeThenPlayOrLevelSelect, Level29ReopenTest, ::testing::Bool());

// The other order: a second level 29 made before the first goes. The first one's undo leaves
// the second's hold and the disabled skip alone; the second's undo gives the skip back.
TEST_F(Level29Test, TheLastLevelToLetGoGivesTheSkipBackWhicheverGoesFirst) {
    GameObject* first = &level->gameObject();
    const platform::TemplateRef level29 = cache.Load("Prefabs/Levels/Level29.json");
    ASSERT_NE(level29, nullptr);
    GameObject* second = world->Instantiate(*level29, UIManager::Instance()->levelTransform.get());
    Step();
    world->Destroy(first);
    Step();
    EXPECT_EQ(OnButton<platform::HoldDetector>(), 1);
    UIManager::Instance()->skipButton->Click();
    Step();
    EXPECT_EQ(Data::Coins(), kCoins);
    level = second->GetComponent<Level29>();
    HoldSkip(Level29::HoldSeconds + 0.1);
    EXPECT_TRUE(Skipping()->IsPlaying());

    world->Destroy(second);
    Step();
    EXPECT_EQ(OnButton<platform::HoldDetector>(), 0);
    EXPECT_EQ(OnButton<platform::TouchSelectable>(), 0);
    UIManager::Instance()->skipButton->Click();
    RunFor(1.0);
    EXPECT_EQ(Data::Coins(), kCoins - Data::SkipLevelCost);
}

}  // namespace
