/*
 * Checks that a pose sequence keeps one child of its root active, moves on with Next() and stops
 * at the last child.
 */
#include "levels/pose_sequence.hpp"

#include <string>

#include "tests/support/world_fixture.hpp"

namespace {

class PoseSequenceTest : public WorldFixture {
  protected:
    // A sequence over `poses` children, all active before it wakes.
    PoseSequence* Make(int poses) {
        // The children are created inside the build, before the component is added, so that the
        // sequence finds them when CompleteBuild wakes it.
        world->BeginBuild();
        root = world->CreateObject("Poses");
        for (int i = 0; i < poses; ++i) world->CreateObject("Pose" + std::to_string(i), root);
        auto* sequence = root->AddComponent<PoseSequence>();
        sequence->animSound = false;
        world->CompleteBuild({root});
        return sequence;
    }
    // Joins the names of the active children in order, so two poses shown at once would read
    // "Pose0Pose1" and fail the comparison.
    std::string Shown() const {
        std::string shown;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->activeSelf()) shown += root->Child(i)->name();
        return shown;
    }
    platform::GameObject* root = nullptr;
};

TEST_F(PoseSequenceTest, ShowsOnePoseAtATimeAndStaysOnTheLast) {
    PoseSequence* sequence = Make(3);
    EXPECT_EQ(Shown(), "Pose0");
    sequence->Next();
    EXPECT_EQ(Shown(), "Pose1");
    // From Pose1 these three calls ask for one step more than twice over; the index stops at 2,
    // the last of three.
    sequence->Next();
    sequence->Next();
    sequence->Next();
    EXPECT_EQ(Shown(), "Pose2");
    EXPECT_EQ(sequence->Index(), 2);
}

TEST_F(PoseSequenceTest, WithoutPosesNextDoesNothing) {
    PoseSequence* sequence = Make(0);
    sequence->Next();
    EXPECT_EQ(sequence->Index(), 0);
}

}  // namespace
