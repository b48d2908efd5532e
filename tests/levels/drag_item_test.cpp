/*
 * Exercises how a dragged answer item reacts to being released: over nothing, over a drop spot,
 * and when caught again on its way back. Most tests skip the pointer and raise the touch services'
 * own events through Select and Release, moving the item by hand in between; the last one pushes
 * real pointer events through the world's input. Outcomes are read from the item's position and
 * flags, the level's check count, the game's error count and the wrong marks under the current
 * level.
 */
#include "levels/drag_item.hpp"

#include <string>
#include <vector>

#include "levels/drag_item_lv1.hpp"
#include "levels/target_item.hpp"
#include "platform/engine/input.hpp"
#include "platform/touch/drag_follow.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/finger_tracker.hpp"
#include "platform/touch/revert_motion.hpp"
#include "platform/touch/touch_collider.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 Home{200, 400, 0};

class DragItemTest : public PlayScreenFixture {
  protected:
    // Items and spots are created under the current level, so the game has to be started before
    // any test body calls MakeItem or MakeSpot.
    DragItemTest() {
        world->Get<platform::FingerTracker>();
        BuildScreen(3);
        game->StartGame();
        RunFor(1.0);
    }

    // An answer item of type T at Home under the level on screen, with the services wanted.
    template <class T>
    T* MakeItem(bool withRevert = true) {
        // The object stays in one build until CompleteBuild, so the item has its sibling services
        // and its level by the time the build completes.
        world->BeginBuild();
        GameObject* object = world->CreateObject("Item", levels->CurrentLevel());
        object->SetPosition(Home);
        auto* collider = object->AddComponent<platform::TouchCollider>();
        collider->shape = platform::TouchShape::Rect;
        collider->size = {100, 100};
        object->AddComponent<platform::TouchSelectable>();
        object->AddComponent<platform::DragFollow>();
        object->AddComponent<platform::DropQuery>();
        if (withRevert) object->AddComponent<platform::RevertMotion>();
        T* item = object->AddComponent<T>();
        item->level = Current();
        world->CompleteBuild({object});
        Step();  // the services start
        return item;
    }
    // A drop spot at `at`, with an anchor child `anchorOffset` away unless bare.
    GameObject* MakeSpot(Vec3 at, bool withAnchor = true) {
        GameObject* spot = world->CreateObject("Spot", levels->CurrentLevel());
        spot->SetPosition(at);
        auto* collider = spot->AddComponent<platform::TouchCollider>();
        collider->shape = platform::TouchShape::Rect;
        collider->size = {200, 200};
        spot->AddComponent<TargetItem>();
        // The offset is local to the spot: a spot at {600, 900} has its anchor at {610, 920}.
        if (withAnchor) world->CreateObject("Anchor", spot)->SetLocalPosition({10, 20});
        return spot;
    }

    // The player's moves, as the touch services report them.
    static void Select(DragItem* item) { item->selectable->onSelected.Invoke(); }
    // The drop is reported before the deselection, so an item over a spot already knows of it when
    // the release itself arrives. Without `over`, only the deselection is raised.
    static void Release(DragItem* item, GameObject* over = nullptr) {
        if (over) item->dropQuery->onDropped.Invoke(over);
        item->selectable->onDeselected.Invoke();
    }
    GameObject* WrongMark() const {
        GameObject* level = levels->CurrentLevel();
        // Looks at direct children only and gives the first match, or null when there is none, so
        // callers check the count first.
        for (std::size_t i = 0; i < level->ChildCount(); ++i)
            if (level->Child(i)->name() == "WrongMark") return level->Child(i);
        return nullptr;
    }
};

TEST_F(DragItemTest, AReleaseOverNothingGlidesBackAndReportsOneWrongAnswerWhereTheItemThenIs) {
    DragItem* item = MakeItem<DragItem>();
    Select(item);
    item->gameObject().SetPosition({800, 1400});
    Release(item);
    EXPECT_TRUE(item->reverter->IsReverting());
    // The two runs bracket the verdict: no mark 0.28 s after the release, one by 0.30 s. The glide
    // is still under way then, so the mark's x lies strictly between 200 and 800.
    RunFor(0.28);
    EXPECT_EQ(CountUnderLevel("WrongMark"), 0);
    RunFor(0.02);
    ASSERT_EQ(CountUnderLevel("WrongMark"), 1);
    const Vec3 markedAt = WrongMark()->position();
    EXPECT_LT(markedAt.x, 800);
    EXPECT_GT(markedAt.x, Home.x);
    EXPECT_EQ(game->errorCount, 4);
    // A further second lets the glide finish and shows that no second mark follows.
    RunFor(1.0);
    EXPECT_EQ(CountUnderLevel("WrongMark"), 1);
    EXPECT_EQ(item->gameObject().position(), Home);
    EXPECT_FALSE(item->isOccupied);
}

TEST_F(DragItemTest, CatchingTheItemOnItsWayBackStopsTheGlideButTheWrongAnswerStillComes) {
    DragItem* item = MakeItem<DragItem>();
    Select(item);
    item->gameObject().SetPosition({800, 1400});
    Release(item);
    RunFor(0.1);
    Select(item);
    EXPECT_FALSE(item->reverter->IsReverting());
    const Vec3 caughtAt = item->gameObject().position();
    // With the 0.1 s before the catch this makes 0.35 s since the release, past the moment the
    // wrong answer is due.
    RunFor(0.25);
    EXPECT_EQ(CountUnderLevel("WrongMark"), 1);
    EXPECT_EQ(item->gameObject().position(), caughtAt);
}

TEST_F(DragItemTest, ADropSnapsToTheSpotsAnchorChecksOnceAndEndsTheDragging) {
    struct Case {
        bool anchor;
        Vec3 expected;
    };
    // The item is never moved by hand here. With an anchor it lands on {600, 900} + {10, 20};
    // without one it is still at Home, yet counts as placed all the same.
    for (const Case c : {Case{true, {610, 920, 0}}, Case{false, Home}}) {
        SCOPED_TRACE(c.anchor);
        DragItem* item = MakeItem<DragItem>();
        GameObject* spot = MakeSpot({600, 900}, c.anchor);
        // Both cases run on the same level, so the checks are compared as a difference.
        const int checksBefore = Current()->checks;
        Select(item);
        Release(item, spot);
        EXPECT_TRUE(item->isOccupied);
        EXPECT_EQ(item->gameObject().position(), c.expected);
        EXPECT_EQ(Current()->checks, checksBefore + 1);
        EXPECT_FALSE(item->selectable->enabled());
        EXPECT_FALSE(spot->GetComponent<TargetItem>()->IsOccupied());
        // Long enough for a pending wrong answer to have shown up.
        RunFor(0.5);
        EXPECT_EQ(CountUnderLevel("WrongMark"), 0);
    }
}

TEST_F(DragItemTest, ALevelOneItemStaysWhereDroppedAndChecksAgainOnEveryLaterRelease) {
    DragItemLv1* item = MakeItem<DragItemLv1>();
    GameObject* spot = MakeSpot({600, 900});
    Select(item);
    item->gameObject().SetPosition({590, 880});
    Release(item, spot);
    EXPECT_EQ(LogCount("Touch!!!!!!"), 1);
    EXPECT_EQ(item->gameObject().position(), (Vec3{590, 880, 0}));
    EXPECT_EQ(Current()->checks, 1);
    EXPECT_TRUE(item->selectable->enabled());

    // The item stays selectable after its drop, so it can be moved off the spot; this release over
    // nothing still runs a check and starts no glide.
    Select(item);
    item->gameObject().SetPosition({900, 300});
    Release(item);
    EXPECT_EQ(Current()->checks, 2);
    EXPECT_FALSE(item->reverter->IsReverting());
    RunFor(0.5);
    EXPECT_EQ(CountUnderLevel("WrongMark"), 0);
}

TEST_F(DragItemTest, WithoutARevertServiceAReleaseOverNothingReportsNothing) {
    DragItem* item = MakeItem<DragItem>(false);
    Select(item);
    item->gameObject().SetPosition({800, 1400});
    Release(item);
    RunFor(1.0);
    EXPECT_EQ(CountUnderLevel("WrongMark"), 0);
    // Still the full five; a reported wrong answer would have left four.
    EXPECT_EQ(game->errorCount, 5);
}

TEST_F(DragItemTest, ARealDragOntoASpotPlacesTheItem) {
    DragItem* item = MakeItem<DragItem>();
    MakeSpot({600, 900});
    Step();
    auto& input = world->input();
    // The finger goes down on Home, the item's centre. Ten moves of {40, 50}, each with its own
    // frame, then bring it to {200 + 400, 400 + 500}, the spot's centre.
    input.PushPointer({1, platform::PointerPhase::Down, {200, 400}});
    Step();
    for (int i = 1; i <= 10; ++i) {
        input.PushPointer(
            {1,
             platform::PointerPhase::Move,
             {200 + 40.0f * static_cast<float>(i), 400 + 50.0f * static_cast<float>(i)}});
        Step();
    }
    input.PushPointer({1, platform::PointerPhase::Up, {600, 900}});
    Step();
    EXPECT_TRUE(item->isOccupied);
    EXPECT_EQ(item->gameObject().position(), (Vec3{610, 920, 0}));
    EXPECT_EQ(Current()->checks, 1);
}

}  // namespace
