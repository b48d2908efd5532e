// Level 20 from its own template: the key is not under the doormat, in the flowerpot or behind
// the door but under the cat asleep on the porch; brought to the door's lock it passes.
#include "levels/level20.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;
using platform::Vec2;

class Level20Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 20);
        level = LevelOnScreen<Level20>();
        ASSERT_NE(level, nullptr);
        cat = world->Find("Level20/Cat");
        key = world->Find("Level20/Key");
        ASSERT_TRUE(cat && key);
    }
    Vec2 Where(const GameObject* object) const { return object->position().xy(); }
    std::string SpriteOf(const char* path) const {
        const GameObject* object = world->Find(path);
        const auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
        return image ? image->sprite : "";
    }
    // Slides the sleeping cat off the key, well away from the door.
    void MoveTheCatAside() { Drag(Where(cat), Where(cat) + Vec2{-560, 20}); }

    Level20* level = nullptr;
    GameObject* cat = nullptr;
    GameObject* key = nullptr;
};

// The obvious hiding places are wrong tries, each one wrong mark where it was tapped; none
// passes the level.
TEST_F(Level20Test, TheMatThePotAndTheDoorAreWrongTries) {
    int wrong = 0;
    for (const char* place : {"Level20/Mat", "Level20/Pot", "Level20/Door"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(Tap(place));
        ++wrong;
        EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
        EXPECT_EQ(ErrorsCounted(), wrong);
        EXPECT_FALSE(level->IsPassed());
    }
    RunFor(1.5);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Hidden);
}

// The cat lies on the key: a finger there takes the cat, which wakes while held and, put
// down, squirms a moment and falls asleep again where it lies. Moving it gives no verdict.
TEST_F(Level20Test, AFingerOnTheHiddenKeyTakesTheCatInstead) {
    const Vec2 keyHome = Where(key);
    Finger(platform::PointerPhase::Down, keyHome);
    Finger(platform::PointerPhase::Move, keyHome + Vec2{-150, 0});
    EXPECT_EQ(SpriteOf("Level20/Cat/Picture"), "Images/level20_cat_awake.svg");
    Finger(platform::PointerPhase::Up, keyHome + Vec2{-300, 0});
    RunFor(0.8);
    EXPECT_EQ(SpriteOf("Level20/Cat/Picture"), "Images/level20_cat.svg");
    EXPECT_EQ(Where(key), keyHome);
    EXPECT_LT(Where(cat).x, keyHome.x - 250);
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
    EXPECT_FALSE(level->IsPassed());
}

// A quick tap on the sleeping cat is seen: it wakes and squirms for a moment after the finger
// has gone, then sleeps on where it lay, on the key, which glints again. Taken up again while it
// squirms, it stays awake in the hand however long it is held. No verdict either way.
TEST_F(Level20Test, ATapOnTheCatWakesItForAMoment) {
    const GameObject* picture = world->Find("Level20/Cat/Picture");
    const GameObject* zzz = world->Find("Level20/Cat/Zzz");
    ASSERT_TRUE(picture && zzz);
    const auto* squirm = picture->GetComponent<platform::UiAnimation>();
    ASSERT_NE(squirm, nullptr);
    const Vec2 home = Where(cat);
    const GameObject* glint = world->Find("Level20/Glint");
    ASSERT_NE(glint, nullptr);
    const auto shown = [](const GameObject* o) {
        return o->GetComponent<platform::Image>()->enabled();
    };
    const auto zzzShown = [&] { return shown(zzz); };

    ASSERT_TRUE(Tap("Level20/Cat"));
    RunFor(0.2);
    EXPECT_TRUE(squirm->IsPlaying());
    EXPECT_EQ(SpriteOf("Level20/Cat/Picture"), "Images/level20_cat_awake.svg");
    EXPECT_FALSE(zzzShown());
    EXPECT_FALSE(shown(glint));
    RunFor(0.6);
    EXPECT_FALSE(squirm->IsPlaying());
    EXPECT_EQ(SpriteOf("Level20/Cat/Picture"), "Images/level20_cat.svg");
    EXPECT_TRUE(zzzShown());
    EXPECT_TRUE(shown(glint));
    EXPECT_EQ(Where(picture), Where(cat)) << "the squirm ends where it began";
    EXPECT_EQ(Where(cat), home);

    ASSERT_TRUE(Tap("Level20/Cat"));
    RunFor(0.2);
    Finger(platform::PointerPhase::Down, Where(cat));
    RunFor(1.0);
    EXPECT_EQ(SpriteOf("Level20/Cat/Picture"), "Images/level20_cat_awake.svg");
    EXPECT_FALSE(zzzShown());
    Finger(platform::PointerPhase::Up, Where(cat));
    RunFor(0.8);
    EXPECT_EQ(SpriteOf("Level20/Cat/Picture"), "Images/level20_cat.svg");
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
    EXPECT_FALSE(level->IsPassed());
}

// Found, the key let go anywhere but the door glides home with no verdict; on the door it
// passes the level once, at the lock, and opens the door. It cannot be picked up again.
TEST_F(Level20Test, TheFoundKeyPassesOnceAtTheLock) {
    MoveTheCatAside();
    const Vec2 keyHome = Where(key);
    Drag(keyHome, keyHome + Vec2{-650, 40});
    RunFor(1.0);
    EXPECT_NEAR(Where(key).x, keyHome.x, 1.0f);
    EXPECT_NEAR(Where(key).y, keyHome.y, 1.0f);
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);

    const GameObject* lock = world->Find("Level20/Door/Lock");
    ASSERT_NE(lock, nullptr);
    Drag(keyHome, Where(lock) + Vec2{-100, 150});  // anywhere on the door
    EXPECT_TRUE(level->IsPassed());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(level->gameObject().Find("CorrectMark")->position(), lock->position());
    EXPECT_EQ(SpriteOf("Level20/Door"), "Images/level20_door_open.svg");

    // In the lock: it no longer comes off.
    const auto* selectable = key->GetComponent<platform::TouchSelectable>();
    ASSERT_NE(selectable, nullptr);
    EXPECT_FALSE(selectable->enabled());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 0);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 21);
}

// The cat is moved along the floor: pulled up the wall or past the stage's edge, it stays on
// the floor and whole in the picture.
TEST_F(Level20Test, TheDraggedCatStaysOnTheFloorAndInThePicture) {
    const Vec2 home = Where(cat);
    const auto* porch = world->Find("Level20/Porch");
    ASSERT_NE(porch, nullptr);
    const float halfStage = 540;
    for (const Vec2 pull : {Vec2{0, 600}, Vec2{900, 0}, Vec2{-1400, 400}, Vec2{-200, -500}}) {
        SCOPED_TRACE(testing::Message() << pull.x << ", " << pull.y);
        Drag(Where(cat), Where(cat) + pull);
        RunFor(0.1);
        const Vec2 at = Where(cat) - porch->position().xy();
        EXPECT_LE(at.y, home.y - porch->position().y + 100) << "not up the wall";
        EXPECT_GE(at.y, home.y - porch->position().y - 100) << "not below the floor";
        EXPECT_LE(at.x + 210, halfStage) << "whole on the right";
        EXPECT_GE(at.x - 210, -halfStage) << "whole on the left";
    }
}

}  // namespace
