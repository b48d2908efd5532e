#include "levels/level15.hpp"

#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr const char* kVideoAsked = "观看广告";

// Level 15 from its own template in the play scene: an airport, and the airplane parked just
// past the screen's right edge with only its nose peeking in. The fixture's screen shows the
// reference area exactly: pixels are world units.
class Level15Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("en-US", 15); }

    Level15* Level() const { return LevelOnScreen<Level15>(); }
    platform::RectTransform* Airplane() const {
        return Level() ? Level()->airplane.get() : nullptr;
    }
    // Moves the airplane so that its rectangle's lower-left corner is at `corner`.
    void PutAirplaneCornerAt(Vec2 corner) {
        platform::RectTransform* plane = Airplane();
        const platform::Rect now = plane->WorldRect();
        GameObject& object = plane->gameObject();
        object.SetPosition(object.position() + Vec3(corner.x - now.x, corner.y - now.y, 0));
    }
    void ClickCoinButton() {
        UIManager::Instance()->adButton->Click();
        Step();
    }
    int VideosAsked() const {
        int n = 0;
        for (const std::string& text : log.Texts())
            if (text == kVideoAsked) ++n;
        return n;
    }
};

TEST_F(Level15Test, TheAirplaneStartsWhollyOffScreenAndTheCoinButtonIsTheWrongTry) {
    ASSERT_NE(Airplane(), nullptr);
    EXPECT_GT(Airplane()->WorldRect().x, 1080.0f) << "parked past the right edge";
    ClickCoinButton();
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_FALSE(Level()->IsPassed());
    EXPECT_EQ(VideosAsked(), 0) << "the coin button checks the riddle instead";
}

// The ticket on show is no dead picture: a tap wiggles it, a bubble says it is not paid for and
// costs a coin (the way to the coin button), and it is a wrong try at the ticket. The bubble
// goes after a while; the airplane stays where it was.
TEST_F(Level15Test, ATapOnTheTicketSaysItsPriceAndIsWrong) {
    const platform::Rect parked = Airplane()->WorldRect();
    ASSERT_TRUE(Tap("Level15/Ticket"));
    RunFor(0.3);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    // At the ticket (kept clear of the title bar above it, and the ticket still shaking).
    EXPECT_NEAR(world->Find("Level15/WrongMark")->position().x,
                world->Find("Level15/Ticket")->position().x, 30);
    const auto* bubble = world->Find("Level15/Ticket/Bubble")->GetComponent<platform::View>();
    EXPECT_EQ(bubble->state(), platform::ViewState::Visible);
    const auto* label = world->Find("Level15/Ticket/Bubble/Label")->GetComponent<platform::Text>();
    EXPECT_EQ(label->text, "Not paid for yet! Price: 1 coin");
    EXPECT_TRUE(world->Find("Level15/Ticket")->GetComponent<platform::UiAnimation>()->IsPlaying())
        << "it wiggles";
    RunFor(3.0);
    EXPECT_EQ(bubble->state(), platform::ViewState::Hidden);
    EXPECT_FALSE(Level()->IsPassed());
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_EQ(Airplane()->WorldRect().x, parked.x);
}

struct PlacementCase {
    const char* name;
    Vec2 lowerLeft;  // where the airplane's lower-left corner goes
    Vec2 size;       // the airplane's size; 0 keeps the template's
    bool onScreen;
};

class Level15PlacementTest : public Level15Test,
                             public ::testing::WithParamInterface<PlacementCase> {};

// Edges count as on screen; one unit past them does not; a rectangle larger than the screen
// whose four corners all lie outside it counts as off screen.
TEST_P(Level15PlacementTest, TheCoinButtonIsRightOnlyWithACornerOnScreen) {
    const PlacementCase& c = GetParam();
    ASSERT_NE(Airplane(), nullptr);
    if (c.size.x > 0) Airplane()->SetSizeDelta(c.size);
    PutAirplaneCornerAt(c.lowerLeft);
    ClickCoinButton();
    EXPECT_EQ(Level()->IsPassed(), c.onScreen);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), c.onScreen ? 1 : 0);
    EXPECT_EQ(MarksOnLevel("WrongMark"), c.onScreen ? 0 : 1);
    EXPECT_EQ(VideosAsked(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Level15PlacementTest,
    ::testing::Values(PlacementCase{"LeftSideOnTheRightEdge", {1080, 900}, {}, true},
                      PlacementCase{"OneUnitPastTheRightEdge", {1081, 900}, {}, false},
                      PlacementCase{"TopCornerOnTheLowerLeftCorner", {-360, -200}, {}, true},
                      PlacementCase{"WhollyBelowTheScreen", {300, -201}, {}, false},
                      PlacementCase{"InTheMiddle", {400, 900}, {}, true},
                      PlacementCase{"CoveringTheWholeScreen", {-10, -10}, {1100, 1940}, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// As a player: the coin button first (wrong), then the nose dragged in and the coin button
// again (right). Leaving the level gives the coin button its video back, and nothing else.
TEST_F(Level15Test, DraggedInAndPaidItFliesAndAfterwardsTheCoinButtonPlaysTheVideo) {
    ClickCoinButton();
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);

    const auto picture = BoundsOf(*world->Find("Level15/Airplane/Picture"));
    ASSERT_TRUE(picture);
    ASSERT_LT(picture->x, 1080.0f) << "the nose peeks in";
    const Vec2 nose{1040, picture->Center().y};
    Drag(nose, nose + Vec2{-500, 0});
    EXPECT_LT(Airplane()->WorldRect().x, 1080.0f);
    ClickCoinButton();
    EXPECT_TRUE(Level()->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);

    ASSERT_TRUE(Tap("Canvas/SuccessView/Card/NextButton"));
    RunFor(1.0);
    EXPECT_EQ(Level(), nullptr);
    const int errors = ErrorsCounted();
    ClickCoinButton();
    EXPECT_EQ(VideosAsked(), 1);
    ClickCoinButton();
    EXPECT_EQ(VideosAsked(), 2) << "exactly one video listener is back";
    EXPECT_EQ(ErrorsCounted(), errors);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

// Home, then play: the new level 15 holds the coin button; the coin video stays off.
TEST_F(Level15Test, ReopeningTheLevelKeepsTheCoinButtonCheckingTheRiddle) {
    ASSERT_TRUE(Tap("Canvas/BottomBar/HomeButton"));
    RunFor(1.0);
    const Level15* first = Level();
    ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
    RunFor(1.0);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level(), first);
    ClickCoinButton();
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1) << "one check, not two";
    EXPECT_EQ(VideosAsked(), 0);
}

// The other order: a second level 15 created before the first is destroyed. The first one's
// undo must not bring the video back while the second holds the button; the second's does.
TEST_F(Level15Test, TheLastLevelToLetGoGivesTheVideoBackWhicheverGoesFirst) {
    GameObject* first = &Level()->gameObject();
    GameObject* second = world->CreateObject("SecondLevel15", first->parent());
    second->AddComponent<Level15>();
    world->Destroy(first);
    Step();
    ClickCoinButton();
    EXPECT_EQ(VideosAsked(), 0);
    world->Destroy(second);
    Step();
    ClickCoinButton();
    EXPECT_EQ(VideosAsked(), 1);
}

}  // namespace
