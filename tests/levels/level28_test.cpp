// Level 28 from its own template: "the children are getting wet". Taps on the cloud, the
// children or the folded umbrella are wrong; two fingers spread the umbrella open over them,
// their pictures turn happy at once and the level passes half a second later.
#include "levels/level28.hpp"

#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "levels/open_by_spreading.hpp"
#include "levels/reveal_then_pass.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::PointerPhase;
using platform::Vec2;

constexpr const char* kGirlWet = "Images/level28_girl_wet.svg";
constexpr const char* kBoyWet = "Images/level28_boy_wet.svg";

class Level28Test : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", 28);
        level = LevelOnScreen<Level28>();
        ASSERT_NE(level, nullptr);
    }
    std::string GirlShows() const { return level->girl ? level->girl->sprite : ""; }
    std::string BoyShows() const { return level->boy ? level->boy->sprite : ""; }
    bool Dry() const { return GirlShows() == level->girlSprite && BoyShows() == level->boySprite; }
    bool Wet() const { return GirlShows() == kGirlWet && BoyShows() == kBoyWet; }
    const OpenBySpreading* Umbrella() const {
        const GameObject* object = world->Find("Level28/Umbrella");
        return object ? object->GetComponent<OpenBySpreading>() : nullptr;
    }
    // Two fingers pressed `gap` apart (one above the other) on the middle of the folded
    // umbrella, moved until they are `spread` apart, and lifted.
    void Spread(float gap, float spread) {
        const Vec2 centre = *CentreOf("Level28/Umbrella");
        Push(PointerPhase::Down, centre + Vec2{0, gap / 2}, 1);
        Push(PointerPhase::Down, centre - Vec2{0, gap / 2}, 2);
        Step();
        for (int i = 1; i <= 10; ++i) {
            const float half = (gap + (spread - gap) * (i / 10.0f)) / 2;
            Push(PointerPhase::Move, centre + Vec2{0, half}, 1);
            Push(PointerPhase::Move, centre - Vec2{0, half}, 2);
            Step();
        }
        const float half = spread / 2;
        Push(PointerPhase::Up, centre + Vec2{0, half}, 1);
        Push(PointerPhase::Up, centre - Vec2{0, half}, 2);
        Step();
    }
    Level28* level = nullptr;
};

// The obvious tries: each one is a wrong mark where it was made, and nothing opens.
class Level28WrongTryTest : public Level28Test,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(Level28WrongTryTest, ATapIsAWrongMarkThereAndTheChildrenStayWet) {
    const std::string path = std::string("Level28/") + GetParam();
    ASSERT_TRUE(Tap(path));
    RunFor(0.5);  // a run of taps on the umbrella is counted once it has ended
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1);
    // The children shiver on the spot (a few units), so the mark is where they were tapped.
    const platform::Vec3 offset =
        world->Find("Level28/WrongMark")->position() - world->Find(path)->position();
    EXPECT_LT(offset.xy().Length(), 6.0f);
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_TRUE(Wet());
    EXPECT_FALSE(Umbrella()->IsOpen());
    EXPECT_FALSE(level->IsPassed());
}

INSTANTIATE_TEST_SUITE_P(Taps, Level28WrongTryTest,
                         ::testing::Values("Cloud", "Girl", "Boy", "Umbrella"));

// A tap on the folded umbrella wiggles it at once, before the run of taps is counted.
TEST_F(Level28Test, ATapWigglesTheUmbrellaAtOnce) {
    ASSERT_TRUE(Tap("Level28/Umbrella"));
    EXPECT_TRUE(
        world->Find("Level28/Umbrella/Wobble")->GetComponent<platform::UiAnimation>()->IsPlaying());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0) << "the mark waits for the end of the run";
}

// Dragging the umbrella over to a child, or the cloud away, is a natural try too: a wrong mark
// there, with a wiggle; nothing moves or opens.
struct DragTry {
    const char* what;
    Vec2 by;
};
class Level28DragTest : public Level28Test, public ::testing::WithParamInterface<DragTry> {};

TEST_P(Level28DragTest, ADragIsAWrongMarkThere) {
    const std::string path = std::string("Level28/") + GetParam().what;
    const Vec2 from = *CentreOf(path);
    const platform::Vec3 before = world->Find(path)->position();
    Drag(from, from + GetParam().by);
    RunFor(0.5);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 1) << "one, not one per frame nor a tap as well";
    EXPECT_EQ(ErrorsCounted(), 1);
    EXPECT_EQ(world->Find(path)->position(), before);
    EXPECT_FALSE(Umbrella()->IsOpen());
    EXPECT_TRUE(Wet());
}

INSTANTIATE_TEST_SUITE_P(Drags, Level28DragTest,
                         ::testing::Values(DragTry{"Umbrella", {-300, -50}},
                                           DragTry{"Umbrella", {280, 0}},
                                           DragTry{"Cloud", {300, 0}}));

TEST_F(Level28Test, TheCheckChangesBothPicturesAtOnceAndPassesHalfASecondLater) {
    ASSERT_TRUE(Wet());
    level->CheckWinCondition();
    EXPECT_TRUE(Dry());
    EXPECT_FALSE(level->IsPassed());
    RunFor(RevealSeconds - 0.05);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    RunFor(0.1);
    EXPECT_TRUE(level->IsPassed());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level28/CorrectMark")->position(), level->target->position());

    // Again: the pictures are set again, and the second pass is absorbed.
    level->girl->SetSprite(kGirlWet);
    level->CheckWinCondition();
    EXPECT_EQ(GirlShows(), level->girlSprite);
    RunFor(1.5);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 29);
}

// A level left before its half second is up passes nothing afterwards.
TEST_F(Level28Test, ALevelGoneBeforeTheHalfSecondPassesNothing) {
    level->CheckWinCondition();
    RunFor(0.2);
    GameManager::Instance()->OpenLevel(1);
    RunFor(1.5);
    EXPECT_EQ(LevelOnScreen<Level28>(), nullptr);
    EXPECT_NE(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 1);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// As a player: a timid spread folds back and changes nothing; a wide one opens the umbrella
// over them, the rain on them stops, they cheer at once and the mark follows.
TEST_F(Level28Test, SpreadWideTheUmbrellaOpensOverThemAndTheyCheer) {
    const platform::Vec3 rest = world->Find("Level28/Umbrella")->localScale();
    Spread(300, 400);
    RunFor(0.5);
    EXPECT_FALSE(Umbrella()->IsOpen());
    EXPECT_EQ(world->Find("Level28/Umbrella")->localScale(), rest) << "it folds back";
    EXPECT_TRUE(Wet());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0) << "spreading is no wrong try";

    Spread(60, 300);
    EXPECT_TRUE(Umbrella()->IsOpen());
    EXPECT_NE(world->Find("Level28/OpenUmbrella"), nullptr);
    EXPECT_EQ(world->Find("Level28/Umbrella/Wobble"), nullptr) << "the folded one is gone";
    EXPECT_FALSE(world->Find("Level28/RainOnThem")->GetComponent<platform::Image>()->enabled());
    EXPECT_TRUE(Dry());
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 0);
    RunFor(RevealSeconds + 0.05);
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    RunFor(1.0);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
