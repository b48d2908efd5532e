/*
 * Checks how a rectangle is placed from its anchors, pivot, anchored position and size inside its
 * parent's rectangle. Most tests hang a child under a parent with a known world rect and compare
 * the child's world rect, corners or position with values worked out by hand. Setters lay out at
 * once, while plain writes to the fields wait for Relayout or the next frame. Moving the object
 * itself works the other way round: the layout takes the new place over into the anchored
 * position. A rect without a parent is laid out in an area of 1080 x 1920 units.
 */
#include "platform/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::Vec2;
using platform::Vec3;

namespace {

// A failure is reported at a line in this helper whichever check called it, so the text has to
// tell which case it was.
void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class RectTransformTest : public UiFixture {
  protected:
    // A root panel whose world rect is (100, 200)-(900, 1200).
    RectTransform* MakeParent() {
        RectTransform* parent = platform::ui::CreateRect(*world, nullptr, "Parent", {0, 0});
        // Anchor and pivot are both the lower-left corner, so the position (100, 200) is that
        // corner in the world. It also stays put when a test resizes or scales the parent.
        parent->Place({0, 0}, {100, 200}, {800, 1000}, {0, 0});
        return parent;
    }
};

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // world rect inside the parent (100, 200, 800, 1000)
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    // The size is the anchors' span of the parent plus sizeDelta, and the pivot lies at its own
    // fraction of that span plus anchoredPosition. For the rect shrunk by sizeDelta: 800 - 40 =
    // 760 wide, pivot at 100 + 400 = 500, left edge at 500 - 380 = 120. In the last case 800 - 900
    // would be -100, so the width stops at 0 and the rect stays at its pivot, x = 500.
    const AnchorCase cases[] = {
        {"fixed size at the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {400, 650, 200, 100}},
        {"lower-left corner, pivot there",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {50, 60},
         {110, 220, 50, 60}},
        {"upper-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {50, 60},
         {840, 1120, 50, 60}},
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {100, 200, 800, 1000}},
        {"stretched, shrunk by sizeDelta",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-40, -60},
         {120, 230, 760, 940}},
        {"bottom bar, stretched across",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 30},
         {0, 150},
         {100, 230, 800, 150}},
        {"pivot at its own upper-left",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {0, 0},
         {100, 100},
         {500, 600, 100, 100}},
        {"shrunk past nothing is empty",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-900, 0},
         {500, 200, 0, 1000}},
    };
    RectTransform* parent = MakeParent();
    for (const AnchorCase& c : cases) {
        RectTransform* child = platform::ui::CreateRect(*world, &parent->gameObject(), c.name, {});
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.anchoredPosition;
        child->sizeDelta = c.sizeDelta;
        // The lines above write plain fields, which move nothing by themselves; this applies them
        // without running a frame.
        child->Relayout();
        ExpectRectNear(child->WorldRect(), c.expected, c.name);
        // The object sits on its pivot.
        const Vec3 at = child->gameObject().position();
        EXPECT_NEAR(at.x, c.expected.x + c.pivot.x * c.expected.width, 1e-3) << c.name;
        EXPECT_NEAR(at.y, c.expected.y + c.pivot.y * c.expected.height, 1e-3) << c.name;
    }
}

TEST_F(RectTransformTest, ARootIsLaidOutInTheReferenceArea) {
    RectTransform* full = platform::ui::CreateRect(*world, nullptr, "Full", {});
    full->Stretch(0, 0, 0, 0);
    ExpectRectNear(full->WorldRect(), {0, 0, 1080, 1920}, "stretched root");
    RectTransform* bar = platform::ui::CreateRect(*world, nullptr, "Bar", {});
    // The arguments are insets from the edges, with the bottom second and the top last: 1080 - 20
    // - 20 = 1040 wide, and 1920 - 1700 = 220 high from the bottom up.
    bar->Stretch(20, 0, 20, 1700);
    ExpectRectNear(bar->WorldRect(), {20, 0, 1040, 220}, "inset root");
}

TEST_F(RectTransformTest, WorldCornersComeInTheirDocumentedOrderAndFollowTheTransform) {
    RectTransform* parent = MakeParent();
    RectTransform* child = platform::ui::CreateRect(*world, &parent->gameObject(), "Child", {});
    child->Place({0, 0}, {0, 0}, {100, 50}, {0, 0});
    auto corners = child->GetWorldCorners();
    // Lower left, upper left, upper right, lower right: clockwise from the lower left.
    const Vec3 expected[4] = {{100, 200}, {100, 250}, {200, 250}, {200, 200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << "corner " << i;
    }
    // Scaling the parent about its pivot (its lower-left corner) doubles everything.
    parent->gameObject().SetLocalScale({2, 2, 1});
    corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 100 + 2 * 100, 1e-3);
    EXPECT_NEAR(corners[2].y, 200 + 2 * 50, 1e-3);
    // A quarter turn of the child about its pivot: the top-left corner swings to the left.
    parent->gameObject().SetLocalScale({1, 1, 1});
    // The turn is counter-clockwise, so the upper-left corner's offset from the pivot goes from
    // (0, 50) to (-50, 0). The rect now covers x from 50 to 100 and y from 200 to 300. No frame
    // runs in this test: the corners are worked out from the current transform when asked for.
    child->gameObject().SetLocalRotation(90);
    corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[1].x, 100 - 50, 1e-3);
    EXPECT_NEAR(corners[1].y, 200, 1e-3);
    EXPECT_TRUE(child->ContainsWorldPoint({75, 240}));
    EXPECT_FALSE(child->ContainsWorldPoint({150, 220})) << "where it was before turning";
}

TEST_F(RectTransformTest, ResizingAParentRelaysItsChildren) {
    RectTransform* parent = MakeParent();
    RectTransform* corner = platform::ui::CreateRect(*world, &parent->gameObject(), "Corner", {});
    corner->Place({1, 1}, {-10, -10}, {40, 40}, {1, 1});
    RectTransform* grandchild = platform::ui::CreateRect(*world, &corner->gameObject(), "Dot", {});
    grandchild->Stretch(5, 5, 5, 5);

    parent->SetSizeDelta({400, 500});  // a setter lays out the whole subtree at once
    // The parent's upper-right corner is now (100 + 400, 200 + 500) = (500, 700). Ten units in and
    // 40 back give 450 and 650, and the inset of 5 gives the grandchild 455 and 655 with a size of
    // 30.
    ExpectRectNear(corner->WorldRect(), {450, 650, 40, 40}, "after the setter");
    ExpectRectNear(grandchild->WorldRect(), {455, 655, 30, 30}, "grandchild after the setter");

    parent->sizeDelta = {600, 600};  // a plain field write is picked up by the frame
    Step();
    ExpectRectNear(corner->WorldRect(), {650, 750, 40, 40}, "after a frame");
    ExpectRectNear(grandchild->WorldRect(), {655, 755, 30, 30}, "grandchild after a frame");
}

TEST_F(RectTransformTest, MovingTheObjectMovesItsAnchoredPosition) {
    RectTransform* parent = MakeParent();
    RectTransform* child = platform::ui::CreateRect(*world, &parent->gameObject(), "Dragged", {});
    child->Place({0, 0}, {50, 50}, {20, 20});
    child->gameObject().SetPosition({300, 400});  // as a drag would
    Step();
    EXPECT_NEAR(child->gameObject().position().x, 300, 1e-3) << "layout keeps the move";
    // The anchor is the parent's lower-left corner, (100, 200), so the place (300, 400) becomes
    // the anchored position (200, 200). When the parent moves to the origin, the child follows to
    // (200, 200) in the world.
    EXPECT_NEAR(child->anchoredPosition.x, 200, 1e-3);
    EXPECT_NEAR(child->anchoredPosition.y, 200, 1e-3);
    // And it stays attached to its anchor afterwards.
    parent->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(child->gameObject().position().x, 200, 1e-3);
    EXPECT_NEAR(child->gameObject().position().y, 200, 1e-3);
}

TEST_F(RectTransformTest, AnObjectPlacedBeforeItsFirstLayoutStaysWhereItWasPut) {
    RectTransform* parent = MakeParent();
    GameObject* mark = world->CreateObject("Mark", &parent->gameObject());
    mark->SetPosition({250, 300});  // as Instantiate at a position does
    // The object has a place before it has a rect. Adding the component must take the anchored
    // position from that place instead of pulling the object to its anchor, and this holds before
    // a frame has run.
    RectTransform* rect = mark->AddComponent<RectTransform>();
    EXPECT_NEAR(mark->position().x, 250, 1e-3);
    EXPECT_NEAR(mark->position().y, 300, 1e-3);
    EXPECT_NEAR(rect->WorldRect().Center().x, 250, 1e-3);
}

TEST_F(RectTransformTest, UnderAPlainObjectTheParentRectIsAPointAtItsOrigin) {
    GameObject* plain = world->CreateObject("Plain");
    plain->SetPosition({300, 300});
    RectTransform* child = platform::ui::CreateRect(*world, plain, "Child", {});
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};  // stretching over nothing leaves sizeDelta alone
    child->SetSizeDelta({60, 40});
    // The anchors span a parent of size zero and add nothing, so the size is sizeDelta itself.
    // Centred on (300, 300), it starts at 300 - 30 = 270 and 300 - 20 = 280.
    ExpectRectNear(child->WorldRect(), {270, 280, 60, 40}, "under a plain object");
}

TEST_F(RectTransformTest, TheAnimationOffsetMovesWithoutChangingTheLayout) {
    RectTransform* rect = platform::ui::CreateRect(*world, nullptr, "Panel", {100, 100});
    rect->SetAnimationOffset({0, -500});
    // The centre of the area is at 960; half the height takes 50 off, and the offset another 500.
    EXPECT_NEAR(rect->WorldRect().y, 960 - 50 - 500, 1e-3);
    Step();
    // Unlike a move of the object itself, the offset is not taken over into the anchored position
    // by the next frame, so setting it back to zero restores the place exactly.
    EXPECT_EQ(rect->anchoredPosition, (Vec2{0, 0})) << "the offset is not data";
    rect->SetAnimationOffset({0, 0});
    EXPECT_NEAR(rect->WorldRect().y, 960 - 50, 1e-3);
}

}  // namespace
