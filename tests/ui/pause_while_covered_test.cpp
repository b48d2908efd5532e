// A riddle's clock waits while the UI covers the riddle: the countdown of level 22 and the
// idle wait of level 24, from their own templates in the play scene, under the hint panel, the
// settings and a popup.
#include "ui/pause_while_covered.hpp"

#include <string>

#include "core/data.hpp"
#include "core/level_manager.hpp"
#include "levels/level22.hpp"
#include "levels/level23.hpp"
#include "levels/level24.hpp"
#include "platform/ui/move_animation.hpp"
#include "platform/ui/popups.hpp"
#include "tests/support/shake_countdown_fixture.hpp"

namespace {

// What lies over the level: the buttons that open and close it, or none for the error popup,
// which the game shows and hides itself.
struct Cover {
    const char* what;
    const char* openButton;
    const char* closeButton;
};

const Cover kCovers[] = {
    {"the hint panel", "Canvas/BottomBar/HintSlot/TooltipButton",
     "TipsContainer/Panel/CloseButton"},
    {"the settings", "Canvas/TopBar/SettingsButton", "Canvas/SettingsView/Panel/CloseButton"},
    {"a popup", nullptr, nullptr},
};

template <class Base>
class WithCovers : public Base {
  protected:
    void Open(const Cover& cover) {
        if (cover.openButton)
            ASSERT_TRUE(this->Tap(cover.openButton));
        else
            platform::Popups::ShowIn(*this->world, "ErrorPopup");
    }
    void Close(const Cover& cover) {
        if (cover.closeButton)
            ASSERT_TRUE(this->Tap(cover.closeButton));
        else
            platform::Popups::Find(*this->world)->Hide("ErrorPopup");
    }
};

using CountdownUnderCover = WithCovers<ShakeCountdownFixture<Level22, 22>>;

// Three seconds into a countdown the player opens something over the level and reads for
// twelve seconds: the countdown neither runs out nor moves on; closed, it has its seven
// seconds left, and the game's clock runs again.
TEST_F(CountdownUnderCover, TheCountdownWaitsWhileSomethingCoversTheLevel) {
    for (const Cover& cover : kCovers) {
        SCOPED_TRACE(cover.what);
        PressStart();
        RunFor(3);
        const float left = level->timer;
        const int marks = MarksOnLevel("WrongMark");  // the last case's, faded
        Open(cover);
        RunFor(0.5);  // the cover's own animation, in real time
        EXPECT_EQ(world->time().timeScale, 0);
        const std::string shown = TextOf("Timer/Time");
        RunFor(12);
        EXPECT_TRUE(level->isStart);
        EXPECT_NEAR(level->timer, left, 0.05f);
        EXPECT_EQ(TextOf("Timer/Time"), shown);
        EXPECT_EQ(MarksOnLevel("WrongMark"), marks);

        Close(cover);
        RunFor(1);
        EXPECT_EQ(world->time().timeScale, 1);
        EXPECT_TRUE(level->isStart);
        RunOutTheClock();
        EXPECT_EQ(MarksOnLevel("WrongMark"), marks + 1);
        RunFor(1);  // the mark fades
    }
    EXPECT_FALSE(level->IsPassed());
}

// Once the level has passed, the success view over it does not hold the clock, and a level
// that goes while covered gives the clock back.
TEST_F(CountdownUnderCover, APassedOrReplacedLevelHoldsNothing) {
    PressStart();
    Shake(80);
    RunOutTheClock();
    ASSERT_TRUE(level->IsPassed());
    RunFor(1.5);
    ASSERT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(world->time().timeScale, 1);

    ASSERT_TRUE(Tap("Canvas/SuccessView/Card/NextButton"));
    RunFor(1);
    ASSERT_NE(LevelOnScreen<Level23>(), nullptr);
    platform::Popups::ShowIn(*world, "ErrorPopup");
    RunFor(0.5);
    ASSERT_EQ(world->time().timeScale, 0);
    Data::SetLevelUnlock(24, true);
    LevelManager::Instance()->LoadLevel(24);
    EXPECT_EQ(world->time().timeScale, 1);
}

class IdleWaitUnderCover : public WithCovers<PlaySceneFixture> {
  protected:
    void SetUp() override {
        StartPlaying("en", 24);
        level = LevelOnScreen<Level24>();
        ASSERT_NE(level, nullptr);
        flight = world->Find("Level24/Butterfly")->GetComponent<platform::MoveAnimation>();
    }
    Level24* level = nullptr;
    platform::MoveAnimation* flight = nullptr;
};

// The butterfly waits for eight seconds of quiet the player can see, and flies on the game's
// clock: neither the wait nor the flight goes on under a cover, and a touch on the cover is
// no touch on the level. The wait counts from the end of a first touch on the level.
TEST_F(IdleWaitUnderCover, TheButterflyNeitherComesNorLandsWhileSomethingCoversTheLevel) {
    Finger(platform::PointerPhase::Down, {200, 420});
    Finger(platform::PointerPhase::Up, {200, 420});
    ASSERT_EQ(MarksOnLevel("WrongMark"), 1);
    RunFor(2.6);
    Open(kCovers[0]);
    RunFor(20);
    EXPECT_FALSE(flight->IsPlaying());
    ASSERT_TRUE(Tap("TipsContainer/Panel/Heading"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    Close(kCovers[0]);
    RunFor(5);  // with the 2.6 s before the panel: still not 8 s
    EXPECT_FALSE(flight->IsPlaying());
    RunFor(1);
    ASSERT_TRUE(flight->IsPlaying());

    // Half-way there, the settings open: it hangs in the air until they close.
    RunFor(2);
    Open(kCovers[1]);
    RunFor(10);
    EXPECT_TRUE(flight->IsPlaying());
    EXPECT_FALSE(level->IsPassed());
    Close(kCovers[1]);
    RunFor(2.5);
    EXPECT_TRUE(level->IsPassed());
}

}  // namespace
