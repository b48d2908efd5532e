// The turn-over riddles' shared parts: the in-screen limit and the act that happens once.
#include "levels/turn_over.hpp"

#include <string>

#include "levels/level_base.hpp"
#include "platform/ui/image.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using platform::GameObject;

// Records the passes it is given instead of reacting to them.
class RecordingLevel : public LevelBase {
    PLATFORM_COMPONENT(RecordingLevel, LevelBase)
  public:
    // Counts the calls, so that a repeated pass shows up as 2, which a plain flag would hide.
    int passes = 0;
    GameObject* passedAt = nullptr;
    void CheckWinCondition() override {}
    void OnCorrectAnswer(GameObject* target) override {
        ++passes;
        passedAt = target;
    }
};

class TurnOverTest : public WorldFixture {};

TEST_F(TurnOverTest, OnlyAnInScreenPartShorterThanPointNineCounts) {
    EXPECT_FALSE(TippedOutOfUpright({0, 1, 0}));
    EXPECT_FALSE(TippedOutOfUpright({0.9f, 0, -0.4f}));
    EXPECT_FALSE(TippedOutOfUpright({0, -0.9f, 0}));
    EXPECT_TRUE(TippedOutOfUpright({0, 0.89f, -0.45f}));
    EXPECT_TRUE(TippedOutOfUpright({0.5f, 0.5f, -0.7f}));  // 0.707 in the screen's plane
    EXPECT_TRUE(TippedOutOfUpright({0, 0, 5}));            // z does not count
}

TEST_F(TurnOverTest, TheFirstTurnChangesThePictureAndPassesThereLaterOnesDoNothing) {
    GameObject* root = world->CreateObject("Level");
    auto* level = root->AddComponent<RecordingLevel>();
    platform::Ref<platform::Image> picture =
        world->CreateObject("Picture", root)->AddComponent<platform::Image>();
    picture->sprite = "before.svg";
    // The caller owns this flag and ActOnTurn sets it. It has to outlive the single call, since it
    // is what tells a later turn that the act is done.
    bool acted = false;

    ActOnTurn(*level, false, acted, picture, "after.svg");
    EXPECT_FALSE(acted);
    EXPECT_EQ(picture->sprite, "before.svg");

    ActOnTurn(*level, true, acted, picture, "after.svg");
    EXPECT_TRUE(acted);
    EXPECT_EQ(picture->sprite, "after.svg");
    EXPECT_EQ(level->passes, 1);
    EXPECT_EQ(level->passedAt, &picture->gameObject());

    // A third sprite name is set so that a second write of "after.svg" would be noticed; left as
    // it was, the picture would look the same either way.
    picture->sprite = "changed since.svg";
    ActOnTurn(*level, true, acted, picture, "after.svg");
    EXPECT_EQ(level->passes, 1);
    EXPECT_EQ(picture->sprite, "changed since.svg");
}

}  // namespace
