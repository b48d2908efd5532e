// Level 1 from its own template in the play scene: everything that looks touchable answers a
// finger at once.
#include <string>

#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "levels/level1.hpp"
#include "platform/ui/ui_animation.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::PointerPhase;
using platform::Vec2;

class Level1SceneTest : public PlaySceneFixture {
  protected:
    // The level on screen in English, `seconds` after the play button was pressed.
    void Open(double seconds) {
        platform::SetDeviceLanguage("en");
        Data::SetLevelIndex(1);
        Data::SetLevelUnlock(1, true);
        ASSERT_TRUE(world->LoadScene("1_Play"));
        Step();
        ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
        RunFor(seconds);
        ASSERT_NE(LevelOnScreen<Level1>(), nullptr);
    }
    platform::UiAnimation* Wobble(const std::string& path) const {
        const platform::GameObject* object = world->Find(path);
        return object ? object->GetComponent<platform::UiAnimation>() : nullptr;
    }
    // A finger pressed on the middle of `path` and carried 200 units up in small steps; still
    // down.
    void Tug(const std::string& path) {
        const auto from = CentreOf(path);
        ASSERT_TRUE(from);
        Finger(PointerPhase::Down, *from);
        for (int i = 1; i <= 8; ++i) Finger(PointerPhase::Move, *from + Vec2{0, 25.0f * i});
    }
};

// The cat, the plant and the box are the wrong ideas: a tap, or a tug on the cat and the
// plant, shakes the thing touched and shows a wrong mark at it.
TEST_F(Level1SceneTest, TheCatThePlantAndTheBoxShakeAndAreWrong) {
    Open(2.6);
    struct Case {
        const char* path;
        bool tug;
    };
    for (const Case c :
         {Case{"Level1/Cat", false}, Case{"Level1/Plant", false}, Case{"Level1/Box", false},
          Case{"Level1/Cat", true}, Case{"Level1/Plant", true}}) {
        SCOPED_TRACE(std::string(c.path) + (c.tug ? " tugged" : " tapped"));
        // Afresh: a few wrong answers in a row bring up the hint offer.
        GameManager::Instance()->OpenLevel(1);
        RunFor(2.6);
        const int errors = ErrorsCounted();
        const int marks = MarksOnLevel("WrongMark");
        platform::UiAnimation* wobble = Wobble(c.path);
        ASSERT_NE(wobble, nullptr);
        if (c.tug) {
            Tug(c.path);
            EXPECT_TRUE(wobble->IsPlaying());
            Finger(PointerPhase::Up, *CentreOf(c.path));
        } else {
            ASSERT_TRUE(Tap(c.path));
            EXPECT_TRUE(wobble->IsPlaying());
        }
        EXPECT_EQ(ErrorsCounted(), errors + 1);
        EXPECT_EQ(MarksOnLevel("WrongMark"), marks + 1);
        RunFor(1.5);
        EXPECT_FALSE(LevelOnScreen<Level1>()->IsPassed());
    }
}

// Before the real title is live, the stand-in in its place answers a tap or a tug with a
// wiggle and no wrong mark: it is the right idea, a moment early.
TEST_F(Level1SceneTest, TheTitleWigglesWhenTouchedBeforeItIsLive) {
    Open(0.6);
    const platform::GameObject* standIn = world->Find("Level1/TitleStandIn");
    ASSERT_NE(standIn, nullptr);
    ASSERT_EQ(world->Find("Level1/TitleEN"), nullptr) << "not live yet";
    platform::UiAnimation* wiggle = Wobble("Level1/TitleStandIn");
    ASSERT_NE(wiggle, nullptr);
    const int errors = ErrorsCounted();

    ASSERT_TRUE(Tap("Level1/TitleStandIn"));
    EXPECT_TRUE(wiggle->IsPlaying()) << "a tap";
    RunFor(0.5);
    EXPECT_FALSE(wiggle->IsPlaying());
    Tug("Level1/TitleStandIn");
    EXPECT_TRUE(wiggle->IsPlaying()) << "a tug";
    Finger(PointerPhase::Up, *CentreOf("Level1/TitleStandIn"));
    EXPECT_EQ(ErrorsCounted(), errors);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
}

// The warning popup after four wrong tries lies over the box: the tap that closes it is the
// popup's, not a fifth wrong try on the box beneath (which would bring the video at once).
TEST_F(Level1SceneTest, ATapOnThePopupOverTheBoxIsNoTapOnTheBox) {
    Open(2.6);
    for (int wrong = 1; wrong <= 4; ++wrong) {
        ASSERT_TRUE(Tap("Level1/Plant"));
        RunFor(0.6);
    }
    RunFor(1.0);
    const auto close = CentreOf("ErrorPopup/CloseButton");
    ASSERT_TRUE(close) << "the warning is up";
    const platform::GameObject* box = world->Find("Level1/Box");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(BoundsOf(*box)->Contains(*close)) << "the close button lies over the box";
    const int errors = ErrorsCounted();
    const int marks = MarksOnLevel("WrongMark");
    // Pressed and lifted within one frame, as a quick tap often is.
    Push(PointerPhase::Down, *close, 3);
    Push(PointerPhase::Up, *close, 3);
    Step();
    RunFor(1.0);
    EXPECT_EQ(world->Find("ErrorPopup/CloseButton"), nullptr) << "the tap closed the warning";
    EXPECT_EQ(ErrorsCounted(), errors);
    EXPECT_EQ(MarksOnLevel("WrongMark"), marks);
}

}  // namespace
