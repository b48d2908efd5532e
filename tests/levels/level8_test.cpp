#include "levels/level8.hpp"

#include <string>
#include <vector>

#include "levels/shake_test.hpp"
#include "platform/engine/input.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/touch/drag_follow.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 Upright{0, -1, 0};

// The shake rule on its own: the change between two samples, at least 2 g long, bound
// included.
TEST(ShakeTest, AChangeOfAtLeastTheThresholdIsAShake) {
    struct Case {
        const char* what;
        Vec3 previous;
        Vec3 sample;
        bool shake;
    };
    const Case cases[] = {
        {"first sample after creation, at rest: 1 g from zero", {}, Upright, false},
        {"exactly 2.0 g", Upright, {2, -1, 0}, true},
        {"exactly 2.0 g, the other way", Upright, {0, 1, 0}, true},
        {"just under 2.0 g", Upright, {1.999f, -1, 0}, false},
        {"held still", Upright, Upright, false},
        {"3 g side to side", {1.5f, -1, 0}, {-1.5f, -1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec3 last = c.previous;
        Vec3 delta;
        EXPECT_EQ(ShakeTest(c.sample, 2.0f, last, delta), c.shake);
        EXPECT_EQ(last, c.sample);
        EXPECT_EQ(delta, c.sample - c.previous);
    }
}

// Level 8 from its own template in the play scene: an apple high in a tree, a basket on the
// ground and a sign in the player's language.
class Level8Test : public PlaySceneFixture {
  protected:
    void Start(const char* language) {
        world->input().SetAcceleration(Upright);
        StartPlaying(language, 8);
        level = LevelOnScreen<Level8>();
        ASSERT_NE(level, nullptr);
        tree = world->Find("Level8/Tree")->GetComponent<platform::UiAnimation>();
        ASSERT_NE(tree, nullptr);
    }
    // The phone swung hard to one side and back for one frame each, then held upright.
    void Shake() {
        for (const float x : {2.5f, -2.5f}) {
            world->input().SetAcceleration({x, -1, 0});
            Step();
        }
        world->input().SetAcceleration(Upright);
        Step();
    }
    platform::TextAnimationPlayer* Title() const {
        return UIManager::Instance()->titleText->GetComponent<platform::TextAnimationPlayer>();
    }

    Level8* level = nullptr;
    platform::UiAnimation* tree = nullptr;
};

// At rest nothing happens, however long: the first sample's 1 g from zero is no shake.
TEST_F(Level8Test, HeldStillNothingHappensAndTheAppleCannotBeDragged) {
    Start("en");
    EXPECT_FALSE(level->isShaked);
    EXPECT_FALSE(tree->IsPlaying());
    ASSERT_NE(level->dragMover, nullptr);
    EXPECT_EQ(&level->dragMover->gameObject(), world->Find("Level8/Apple"));
    EXPECT_FALSE(level->dragMover->enabled());

    // The obvious try: drag the apple down to the basket. It stays in the tree, and a wrong
    // mark follows.
    const auto apple = CentreOf("Level8/Apple");
    const auto basket = CentreOf("Level8/Basket");
    ASSERT_TRUE(apple && basket);
    Drag(*apple, *basket);
    RunFor(0.4);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    EXPECT_NEAR(CentreOf("Level8/Apple")->y, apple->y, 1.0f);
    EXPECT_FALSE(level->isShaked);
}

// Out of reach, the apple still answers a finger at once: it wobbles on its branch when
// tapped or tugged, before the wrong mark of the release. Once shaken down it follows the
// finger without a wobble.
TEST_F(Level8Test, TheAppleWobblesWhenTouchedInTheTreeButNotOnceDown) {
    Start("en");
    GameObject* apple = world->Find("Level8/Apple");
    auto* wobble = apple->GetComponent<platform::UiAnimation>();
    ASSERT_NE(wobble, nullptr);
    ASSERT_EQ(wobble->kind, platform::UiAnimationKind::Shake);
    const auto inTree = CentreOf("Level8/Apple");
    ASSERT_TRUE(inTree);

    ASSERT_TRUE(Tap("Level8/Apple"));
    EXPECT_TRUE(wobble->IsPlaying()) << "a tap";
    RunFor(1.0);
    EXPECT_FALSE(wobble->IsPlaying());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);

    Finger(platform::PointerPhase::Down, *inTree);
    for (int i = 1; i <= 4; ++i)
        Finger(platform::PointerPhase::Move, *inTree + platform::Vec2{0, -20.0f * i});
    EXPECT_TRUE(wobble->IsPlaying()) << "a tug, while the finger is still down";
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1) << "the verdict waits for the release";
    Finger(platform::PointerPhase::Up, *inTree + platform::Vec2{0, -80});
    RunFor(1.0);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 2);

    Shake();
    RunFor(2.0);
    const auto fallen = CentreOf("Level8/Apple");
    ASSERT_TRUE(fallen);
    Finger(platform::PointerPhase::Down, *fallen);
    for (int i = 1; i <= 4; ++i)
        Finger(platform::PointerPhase::Move, *fallen + platform::Vec2{30.0f * i, 0});
    EXPECT_FALSE(wobble->IsPlaying());
    Finger(platform::PointerPhase::Up, *fallen + platform::Vec2{120, 0});
    RunFor(0.1);
    ASSERT_TRUE(Tap("Level8/Apple"));
    EXPECT_FALSE(wobble->IsPlaying());
}

// The first shake plays the tree's animation and switches dragging on; the apple falls when
// the tree has shaken. A second shake plays nothing again.
TEST_F(Level8Test, TheFirstShakeActsOnceAndTheAppleFalls) {
    Start("en");
    const auto inTree = CentreOf("Level8/Apple");
    Shake();
    EXPECT_TRUE(level->isShaked);
    EXPECT_TRUE(tree->IsPlaying());
    EXPECT_TRUE(level->dragMover->enabled());
    RunFor(2.0);
    EXPECT_FALSE(tree->IsPlaying());
    const auto fallen = CentreOf("Level8/Apple");
    EXPECT_LT(fallen->y, inTree->y - 500);

    Shake();
    EXPECT_FALSE(tree->IsPlaying()) << "later shakes do nothing";
    RunFor(2.0);
    EXPECT_NEAR(CentreOf("Level8/Apple")->y, fallen->y, 1.0f);
    EXPECT_TRUE(level->dragMover->enabled());
}

// Shaken down, the apple is dragged into the basket: the correct mark shows at the basket,
// the level passes, and leaving it brings the title's typewriter back.
TEST_F(Level8Test, TheFallenAppleDroppedInTheBasketPassesAndLeavingRestoresTheTypewriter) {
    Start("zh-CN");
    EXPECT_FALSE(Title()->IsTypewriterOn());
    EXPECT_FALSE(Title()->IsTyping()) << "the title shows whole";
    EXPECT_TRUE(world->Find("Level8/SignCN"));
    EXPECT_FALSE(world->Find("Level8/SignEN"));

    Shake();
    RunFor(2.0);
    Drag(*CentreOf("Level8/Apple"), *CentreOf("Level8/Basket"));
    EXPECT_TRUE(level->IsPassed());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(level->gameObject().Find("CorrectMark")->position(),
              world->Find("Level8/Basket")->position());
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);

    ASSERT_TRUE(Tap("Canvas/SuccessView/Card/NextButton"));
    RunFor(1.0);
    EXPECT_EQ(world->Find("Level8"), nullptr);
    EXPECT_TRUE(Title()->IsTypewriterOn());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Level8Test, TheSignIsInTheLanguageOfThePlayer) {
    Start("en");
    EXPECT_TRUE(world->Find("Level8/SignEN"));
    EXPECT_FALSE(world->Find("Level8/SignCN"));
    EXPECT_EQ(world->Find("Level8/SignEN/Text")->GetComponent<platform::Text>()->text,
              "No climbing!");
}

}  // namespace
