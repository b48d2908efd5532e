#include "levels/level7.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/engine/template.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::GameObject;

// Level 7 from its own template in the play scene: a radio with two knobs, its cord plugged
// into the wall, and no settings button on the play screen.
class Level7Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("zh-CN", 7); }

    Level7* Level() const { return LevelOnScreen<Level7>(); }
    bool SettingsButtonShown() const {
        const GameObject* button = ObjectAt("Canvas/TopBar/SettingsButton");
        return button && button->activeSelf();
    }
};

// The knobs and the radio itself are wrong, each where it was touched; pulling the plug is
// right, and the success view's next button brings the settings button back.
TEST_F(Level7Test, KnobsAreWrongThePlugIsRightAndTheSettingsButtonComesBackAfter) {
    ASSERT_NE(Level(), nullptr);
    EXPECT_FALSE(SettingsButtonShown());
    EXPECT_TRUE(ObjectAt("Canvas/TopBar/CoinChip")->activeSelf()) << "only that button goes";

    int wrong = 0;
    for (const char* control :
         {"Level7/Radio/VolumeKnob", "Level7/Radio/TuneKnob", "Level7/Radio"}) {
        SCOPED_TRACE(control);
        const auto at = CentreOf(control);
        ASSERT_TRUE(at);
        ASSERT_TRUE(Tap(control));
        EXPECT_EQ(MarksOnLevel("WrongMark"), ++wrong);
        EXPECT_EQ(ErrorsCounted(), wrong);
        GameObject* mark = Level()->gameObject().Child(Level()->gameObject().ChildCount() - 1);
        EXPECT_NEAR(mark->position().x, world->Find(control)->position().x, 1.0f);
    }
    EXPECT_FALSE(Level()->IsPassed());

    const auto plug = CentreOf("Level7/Plug");
    ASSERT_TRUE(plug);
    Drag(*plug, *plug + platform::Vec2{-60, -120});
    EXPECT_TRUE(Level()->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_FALSE(SettingsButtonShown()) << "the level is still there, under the success view";

    // The plug sits low, by the hint button: the grown mark is moved up, clear of the bottom
    // bar's buttons, which draw over it.
    const GameObject* correct = Level()->gameObject().Find("CorrectMark");
    ASSERT_NE(correct, nullptr);
    EXPECT_TRUE(ClearOfTheBars(*correct, LevelBase::CorrectMarkScale));

    ASSERT_TRUE(Tap("Canvas/SuccessView/Card/NextButton"));
    RunFor(1.0);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(SettingsButtonShown());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

// While the level exists the button stays gone, also under the home view; reopening the
// level (home, then play) keeps it gone.
// The plug drags its cord along: mid-drag, the cord runs from its end by the radio to the
// back of the plug, wherever the finger has taken it.
TEST_F(Level7Test, TheCordFollowsThePlugWhileItIsDragged) {
    const auto plug = CentreOf("Level7/Plug");
    ASSERT_TRUE(plug);
    Finger(platform::PointerPhase::Down, *plug);
    for (int i = 1; i <= 10; ++i)
        Finger(platform::PointerPhase::Move, *plug + platform::Vec2{-30.0f * i, 25.0f * i});
    const platform::GameObject* cord = world->Find("Level7/Cord");
    const platform::GameObject* end = world->Find("Level7/CordEnd");
    const platform::GameObject* jack = world->Find("Level7/Plug/Jack");
    ASSERT_TRUE(cord && end && jack);
    const platform::Vec3 a = end->position();
    const platform::Vec3 b = jack->position();
    ASSERT_GT(std::hypot(b.x - a.x, b.y - a.y), 250) << "the plug has moved away";
    const platform::Vec3 middle = (a + b) * 0.5f;
    EXPECT_NEAR(cord->position().x, middle.x, 1);
    EXPECT_NEAR(cord->position().y, middle.y, 1);
    const auto* rect = cord->GetComponent<platform::RectTransform>();
    EXPECT_NEAR(rect->size().x, std::hypot(b.x - a.x, b.y - a.y), 1);
    const float degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(cord->localRotation(), degrees, 0.5f);
    Finger(platform::PointerPhase::Up, *plug + platform::Vec2{-300, 250});
}

TEST_F(Level7Test, ReopeningTheLevelKeepsTheSettingsButtonHidden) {
    ASSERT_TRUE(Tap("Canvas/BottomBar/HomeButton"));
    RunFor(1.0);
    EXPECT_EQ(StateOf("Canvas/HomeView"), platform::ViewState::Visible);
    EXPECT_FALSE(SettingsButtonShown());

    const Level7* first = Level();
    ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
    RunFor(1.0);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level(), first);
    EXPECT_FALSE(SettingsButtonShown());
}

// Whichever of two copies goes first, the one that stays keeps the button hidden; the last
// one to go brings it back.
TEST_F(Level7Test, TheLastCopyToGoBringsTheButtonBack) {
    GameObject* first = &Level()->gameObject();
    const platform::TemplateRef level7 = cache.Load("Prefabs/Levels/Level7.json");
    ASSERT_NE(level7, nullptr);
    GameObject* parent = UIManager::Instance()->levelTransform.get();
    GameObject* second = world->Instantiate(*level7, parent);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(SettingsButtonShown());

    world->Destroy(first);
    EXPECT_FALSE(SettingsButtonShown());
    world->Destroy(second);
    EXPECT_TRUE(SettingsButtonShown());
}

}  // namespace
