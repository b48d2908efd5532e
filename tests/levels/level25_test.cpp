// Level 25 from its own template: "no wind today, help the sailboat leave the harbour". Holding
// the cloud makes it blow, which plays the boat's sail out; the end of that sail passes the
// level. Pushing the boat is the wrong try; a short tap on the cloud is not enough.
#include "levels/level25.hpp"

#include <string>
#include <vector>

#include "platform/touch/revert_motion.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/move_animation.hpp"
#include "platform/ui/ui_animation.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::LogLevel;
using platform::PointerPhase;
using platform::Vec2;
using platform::Vec3;

class Level25Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 25);
        level = LevelOnScreen<Level25>();
        ASSERT_NE(level, nullptr);
        boat = level->ship.get();
        ASSERT_NE(boat, nullptr);
        sail = boat->GetComponent<platform::MoveAnimation>();
        ASSERT_NE(sail, nullptr);
        home = boat->position();
        cloud = *CentreOf("Level25/Cloud");
    }
    // A finger pressed on the cloud for `seconds`, then lifted.
    void PressCloud(double seconds) {
        Finger(PointerPhase::Down, cloud);
        RunFor(seconds);
        Finger(PointerPhase::Up, cloud);
    }
    float FromHome() const { return (boat->position() - home).xy().Length(); }
    std::string CloudFace() const {
        return world->Find("Level25/Cloud/Face")->GetComponent<platform::Image>()->sprite;
    }

    Level25* level = nullptr;
    platform::GameObject* boat = nullptr;
    platform::MoveAnimation* sail = nullptr;
    Vec3 home;
    Vec2 cloud;
};

// Pushing the boat is no way to sail: it hangs back on its mooring line, never getting near
// the harbour mouth however far the finger goes, and a tap or a drag out to sea glides it back
// to the pier with a wrong mark.
TEST_F(Level25Test, TappingOrDraggingTheBoatIsWrongAndItGoesBackToThePier) {
    struct Case {
        const char* what;
        Vec2 dragBy;
    };
    const Case cases[] = {
        {"a tap on the boat", {0, 0}},
        {"a drag out of the harbour", {420, 60}},
        {"a drag up into the sky", {0, 500}},
    };
    int wrong = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 from = *CentreOf("Level25/Boat");
        Finger(platform::PointerPhase::Down, from);
        for (int i = 1; i <= 12; ++i)
            Finger(platform::PointerPhase::Move, from + c.dragBy * (i / 12.0f));
        EXPECT_LT(FromHome(), 150.0f);
        Finger(platform::PointerPhase::Up, from + c.dragBy);
        RunFor(0.5);
        EXPECT_EQ(MarksOnLevel("WrongMark"), ++wrong);
        EXPECT_EQ(ErrorsCounted(), wrong);
        RunFor(1);
        EXPECT_LT(FromHome(), 1.0f);
        EXPECT_FALSE(sail->IsPlaying());
    }
    EXPECT_FALSE(level->IsPassed());
}

TEST_F(Level25Test, AShortPressOnTheCloudIsNotEnoughAHoldSailsTheBoatOutAndItsEndPassesOnce) {
    platform::UiAnimation* wobble =
        world->Find("Level25/Boat/Hull")->GetComponent<platform::UiAnimation>();
    ASSERT_NE(wobble, nullptr);
    const std::string calm = CloudFace();

    // A tap and a press shorter than the hold: the cloud puffs and the boat only wobbles.
    for (const double seconds : {0.1, 0.8}) {
        SCOPED_TRACE(seconds);
        PressCloud(seconds);
        EXPECT_TRUE(wobble->IsPlaying());
        RunFor(2);
        EXPECT_FALSE(sail->IsPlaying());
        EXPECT_LT(FromHome(), 1.0f);
        EXPECT_EQ(CloudFace(), calm);
        EXPECT_EQ(world->Find("Level25/Wind"), nullptr);
    }
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);

    // Held for a second, the cloud blows and the boat sails; the level passes only when the
    // sail out has ended.
    Finger(PointerPhase::Down, cloud);
    RunFor(1.05);
    EXPECT_TRUE(sail->IsPlaying());
    EXPECT_NE(CloudFace(), calm);
    EXPECT_NE(world->Find("Level25/Wind"), nullptr);
    Finger(PointerPhase::Up, cloud);

    // Under way, another hold of the cloud does not start the sail again, and the boat can no
    // longer be pushed.
    PressCloud(1.1);
    ASSERT_TRUE(Tap("Level25/Boat"));
    RunFor(sail->duration - 1.5);
    EXPECT_TRUE(sail->IsPlaying());
    EXPECT_FALSE(level->IsPassed());
    RunFor(0.4);
    EXPECT_TRUE(level->IsPassed());
    const Vec3 outside = home + Vec3(sail->offset);
    EXPECT_LT((boat->position() - outside).xy().Length(), 1.0f);
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level25/CorrectMark")->position(), boat->position());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    RunFor(1);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 26);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The boat sails out into open water, clear of the breakwater and its lighthouse all the way
// (never drawn over them), and stops whole inside the picture, where its correct mark shows.
TEST_F(Level25Test, TheSailOutStaysClearOfTheBreakwaterAndEndsInOpenWater) {
    const platform::GameObject* breakwater = world->Find("Level25/Breakwater");
    ASSERT_NE(breakwater, nullptr);
    const platform::Rect wall = *BoundsOf(*breakwater);
    const platform::Rect picture = *BoundsOf(level->gameObject());
    const auto overlap = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    level->isHoldOn();
    int frames = 0;
    for (; sail->IsPlaying() && frames < 600; ++frames) {
        Step();
        ASSERT_FALSE(overlap(*BoundsOf(*boat), wall)) << "after " << frames << " frames";
    }
    ASSERT_FALSE(sail->IsPlaying());
    EXPECT_GT((boat->position() - home).xy().Length(), 300.0f) << "well away from the pier";
    const platform::Rect end = *BoundsOf(*boat);
    EXPECT_TRUE(picture.Contains({end.x, end.y}) &&
                picture.Contains({end.x + end.width, end.y + end.height}));
}

// isHoldOn plays the ship's animation from where the ship is; without a ship, or a ship
// without an animation, it says so and does nothing.
TEST_F(Level25Test, IsHoldOnPlaysTheShipsAnimationOrSaysWhatIsMissing) {
    level->isHoldOn();
    EXPECT_TRUE(sail->IsPlaying());
    sail->Stop();

    platform::GameObject* pier = world->Find("Level25/Harbour");
    level->ship = platform::Ref<platform::GameObject>(pier);
    level->isHoldOn();
    level->ship = {};
    level->isHoldOn();
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Level25: ship 'Harbour' has no MoveAnimation",
                                        "Level25: ship is not set"}));
}

}  // namespace
