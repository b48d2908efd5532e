#include "levels/level26.hpp"

#include <string>
#include <vector>

#include "levels/pose_sequence.hpp"
#include "platform/touch/touch_collider.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::Vec2;

constexpr const char* kIce = "Level26/Ice";
constexpr const char* kMachine = "Level26/MachineSlot/Machine";

// Level 26 from its own template in the play scene: a gumball machine, a coin frozen in an
// ice block and a mug of hot cocoa. The riddle lives in the template's bindings: the ice must
// go into the cocoa before the coin goes into the slot.
class Level26Test : public PlaySceneFixture {
  protected:
    void SetUp() override { StartPlaying("en-US", 26); }

    LevelBase* Level() const { return LevelOnScreen<Level26>(); }
    Vec2 Centre(const char* name) const { return CentreOf(name).value_or(Vec2{-1, -1}); }
    // Where the ice block is now (its middle).
    Vec2 IcePlace() const { return Centre(kIce); }
    // Picks the ice block up by its middle, drops it on `where` and lets any glide end.
    void DropIceOn(const std::string& where) {
        const Vec2 to = where == "Nowhere" ? Centre("Level26/Window") : Centre(where.c_str());
        Drag(IcePlace(), to);
        RunFor(0.6);
    }
    bool Thawed() const {
        const platform::GameObject* poses = world->Find("Level26/Ice/Poses");
        return poses && poses->GetComponent<PoseSequence>()->Index() == 1;
    }
    bool SlotTakesTheCoin() const {
        const platform::GameObject* slot = world->Find("Level26/MachineSlot/Machine/Slot");
        return slot && slot->GetComponent<platform::TouchCollider>()->enabled();
    }
};

TEST_F(Level26Test, TappingTheMachineIsWrongAndTheCocoaOnlySteams) {
    ASSERT_NE(Level(), nullptr);
    ASSERT_TRUE(Tap(kMachine));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    EXPECT_EQ(ErrorsCounted(), 1);
    ASSERT_TRUE(Tap("Level26/Mug"));
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1) << "the mug is no wrong try";
    EXPECT_FALSE(Thawed());
    EXPECT_FALSE(Level()->IsPassed());
}

struct DropCase {
    const char* name;
    std::vector<std::string> drops;  // where the ice block is dropped, in order
    int wrong;                       // wrong answers counted
    bool passed;
};

class Level26DropTest : public Level26Test, public ::testing::WithParamInterface<DropCase> {};

// The ice (with the coin frozen in it) is wrong anywhere but in the cocoa; once thawed the coin
// is wrong nowhere and, in the slot, buys the gumball. The ice goes back where it was picked up
// after every drop but the two that place it.
TEST_P(Level26DropTest, OnlyTheCoinThawedInTheCocoaBuysTheGumball) {
    const DropCase& c = GetParam();
    ASSERT_NE(Level(), nullptr);
    for (const std::string& where : c.drops) {
        const Vec2 home = IcePlace();
        const bool wasThawed = Thawed();
        DropIceOn(where);
        const bool placed = where == "Level26/Mug" ? !wasThawed : where == kMachine && wasThawed;
        if (!placed) {
            EXPECT_LT((IcePlace() - home).Length(), 2.0f) << where << ": back home";
        }
    }
    EXPECT_EQ(ErrorsCounted(), c.wrong);
    EXPECT_EQ(MarksOnLevel("WrongMark"), c.wrong);
    EXPECT_EQ(Level()->IsPassed(), c.passed);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), c.passed ? 1 : 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Level26DropTest,
    ::testing::Values(
        DropCase{"FrozenCoinInTheSlot", {kMachine}, 1, false},
        DropCase{"FrozenCoinOnNothing", {"Nowhere"}, 1, false},
        DropCase{"ThawedThenInTheSlot", {"Level26/Mug", kMachine}, 0, true},
        DropCase{"ThawedDroppedAsideThenInTheSlot", {"Level26/Mug", "Nowhere", kMachine}, 0, true},
        DropCase{"SlotFirstThenTheRightOrder", {kMachine, "Level26/Mug", kMachine}, 1, true},
        DropCase{"IntoTheCocoaTwice", {"Level26/Mug", "Level26/Mug", kMachine}, 0, true}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// Dropped into the cocoa, the ice melts off the coin at once and the coin stays by the mug; the
// slot takes it only from then on. The gumball comes once: afterwards the coin cannot be picked
// up.
TEST_F(Level26Test, TheCoinThawsWhereItIsDroppedAndBuysTheGumballOnce) {
    EXPECT_FALSE(SlotTakesTheCoin());
    const Vec2 mug = Centre("Level26/Mug");
    DropIceOn("Level26/Mug");
    EXPECT_TRUE(Thawed());
    EXPECT_TRUE(SlotTakesTheCoin());
    EXPECT_LT((IcePlace() - mug).Length(), 2.0f) << "the coin stays where it thawed";
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);

    DropIceOn(kMachine);
    ASSERT_TRUE(Level()->IsPassed());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    const platform::GameObject* ice = world->Find(kIce);
    EXPECT_FALSE(ice->GetComponent<platform::TouchSelectable>()->enabled());
    Drag(IcePlace(), Centre(kMachine));
    RunFor(1.0);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(ErrorsCounted(), 0);
}

}  // namespace
