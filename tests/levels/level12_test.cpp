// Level 12 from its own template: three cats in sight and a fourth behind the sofa, its tail
// showing. The stepper takes the number of legs and the answer button checks it.
#include "levels/level12.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/backend/headless/headless_audio_device.hpp"
#include "platform/backend/headless/headless_haptics_device.hpp"
#include "platform/haptics/haptic_preset.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/stepper_level_fixture.hpp"

namespace {

using platform::GameObject;

using Level12Test = StepperLevelFixture<Level12, 12>;

// Twelve (the cats in sight) and fifteen are wrong at the stepper; sixteen passes there.
TEST_F(Level12Test, TwelveAndFifteenAreWrongAndSixteenPassesAtTheStepper) {
    AnswerWrong({12, 15});
    AnswerRight(16);
}

// The tail behind the sofa is the clue and looks it: a tap makes it twitch and the shy cat it
// belongs to pops its head up over the sofa and ducks back. A clue is no answer: no mark, no
// error.
TEST_F(Level12Test, ATapOnTheTailMakesTheHiddenCatPeekOverTheSofa) {
    GameObject* peek = world->Find("Level12/Peek");
    ASSERT_NE(peek, nullptr);
    const float rest = peek->position().y;
    const GameObject* sofa = world->Find("Level12/Sofa");
    ASSERT_NE(sofa, nullptr);
    // The sofa's back starts 90 of its picture's 340 units down from the picture's top.
    const platform::Rect sofaBounds = *BoundsOf(*sofa);
    const float backTop = sofaBounds.y + sofaBounds.height * (1 - 90.0f / 340);
    const float headHeight = BoundsOf(*peek)->height;
    EXPECT_LT(rest + headHeight / 2, backTop) << "hidden at rest";

    ASSERT_TRUE(Tap("Level12/Tail"));
    float highest = rest;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        highest = std::max(highest, peek->position().y);
    }
    EXPECT_GT(highest, backTop) << "its head showed over the back";
    EXPECT_NEAR(peek->position().y, rest, 0.5f) << "and ducked back";
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
    EXPECT_EQ(ErrorsCounted(), 0);
}

// With the game's sound and haptics devices, to hear what a touched cat answers.
class Level12CatsTest : public Level12Test {
  protected:
    Level12CatsTest() { audio.AddClip("Sounds/meow", 0.6f); }
    int Meows() const {
        int n = 0;
        for (const auto& call : audio.Calls(platform::AudioCall::Kind::OneShot))
            if (call.clip == "Sounds/meow") ++n;
        return n;
    }

    platform::HeadlessAudioDevice audio;
    platform::HeadlessHapticsDevice haptics;
};

// Every cat in sight answers a touch: a little jump up and back down to where it sat, a meow
// and a faint tick in the hand. Touching is no try at the count: no mark, no error, and the
// stepper keeps its number.
TEST_F(Level12CatsTest, EveryCatInSightJumpsAndMeowsWhenTouched) {
    SetStepper(7);
    for (const char* cat : {"Level12/CatOnSofa", "Level12/CatLeft", "Level12/CatRight"}) {
        SCOPED_TRACE(cat);
        GameObject* object = world->Find(cat);
        ASSERT_NE(object, nullptr);
        const float rest = object->position().y;
        const int meowsBefore = Meows();
        haptics.Clear();

        ASSERT_TRUE(Tap(cat));
        float highest = rest;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            highest = std::max(highest, object->position().y);
        }
        EXPECT_GT(highest, rest + 20) << "it jumped";
        EXPECT_NEAR(object->position().y, rest, 0.5f) << "and landed where it sat";
        EXPECT_EQ(Meows(), meowsBefore + 1);
        EXPECT_EQ(haptics.played(),
                  std::vector<platform::HapticPreset>{platform::HapticPreset::Selection});
    }
    EXPECT_EQ(MarksOnLevel("WrongMark") + MarksOnLevel("CorrectMark"), 0);
    EXPECT_EQ(ErrorsCounted(), 0);
    EXPECT_EQ(level->stepper->Value(), 7);
}

}  // namespace
