/*
 * Checks how a world answers questions about its object tree: lookups by type, tag and path,
 * sibling order, composed transforms, and component visits in both directions. The cases build
 * small trees in the fixture's world and compare results without stepping a frame, so queries must
 * reflect creation, reparenting, activation and destruction immediately. The camera case needs no
 * objects, only a camera set to the screen under test.
 */
#include <algorithm>
#include <cmath>

#include "tests/support/world_fixture.hpp"

using platform::Component;
using platform::GameObject;
using platform::Vec3;

namespace {

// Carries no behaviour: it gives lookups by type something to find, while Other is the type that
// must not match.
class Tagged : public Component {
    PLATFORM_COMPONENT(Tagged, Component)
};
class Other : public Component {
    PLATFORM_COMPONENT(Other, Component)
};

using WorldQueriesTest = WorldFixture;

TEST_F(WorldQueriesTest, FindsSkipInactiveObjectsUnlessAsked) {
    GameObject* visible = world->CreateObject("visible");
    GameObject* hidden = world->CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* nested = world->CreateObject("nested", hidden);
    nested->SetTag("Localization_UI");
    auto* onHidden = nested->AddComponent<Tagged>();
    // nested is itself active, but its parent is not, and that alone hides it from the default
    // searches; passing true lifts the filter.
    EXPECT_EQ(world->FindObjectOfType<Tagged>(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<Tagged>(true), onHidden);
    EXPECT_EQ(world->FindWithTag("Localization_UI"), nullptr);
    EXPECT_EQ(visible->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Tagged>(true), onHidden);

    hidden->SetActive(true);
    auto* onVisible = visible->AddComponent<Tagged>();
    // Results follow the tree, not the time of adding: visible was created before hidden, so
    // onVisible comes first although it was attached last.
    EXPECT_EQ(world->FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{onVisible, onHidden}));
    EXPECT_EQ(world->FindWithTag("Localization_UI"), nested);
    EXPECT_EQ(world->Find("hidden/nested"), nested);
    EXPECT_EQ(world->Find("nested"), nested);
    // Path segments must match whole names, so the tail of "hidden" finds nothing.
    EXPECT_EQ(world->Find("dden/nested"), nullptr);
    EXPECT_EQ(hidden->Find("nested"), nested);
    EXPECT_EQ(nested->Path(), "hidden/nested");
    // The search upwards starts at the object itself: hidden has no Tagged, so the hit is nested's
    // own component.
    EXPECT_EQ(nested->GetComponentInParent<Tagged>(), onHidden);
    EXPECT_EQ(nested->GetComponent<Other>(), nullptr);
}

TEST_F(WorldQueriesTest, SiblingOrderAndReparenting) {
    GameObject* parent = world->CreateObject("parent");
    GameObject* a = world->CreateObject("a", parent);
    GameObject* b = world->CreateObject("b", parent);
    GameObject* c = world->CreateObject("c", parent);
    EXPECT_EQ(b->SiblingIndex(), 1);
    // The order goes from a, b, c to b, c, a here, and then to c, b, a once c is moved to index 0.
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->Child(0), c);

    parent->SetParent(a);  // a cycle is refused with a log line
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be moved under its own descendant"));

    GameObject* inactive = world->CreateObject("inactive");
    inactive->SetActive(false);
    // b was not switched off itself; it goes inactive through its new parent, and the old parent
    // is left with c and a.
    b->SetParent(inactive);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(parent->ChildCount(), 2u);
}

TEST_F(WorldQueriesTest, WorldTransformsComposeScaleRotationAndPosition) {
    GameObject* parent = world->CreateObject("parent");
    parent->SetLocalPosition({100, 100});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    GameObject* child = world->CreateObject("child", parent);
    child->SetLocalPosition({10, 0});
    // Scale comes first, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90
    // degrees to (0, 20) and moves by (100, 100) to (100, 120).
    const Vec3 p = child->position();
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 120, 1e-3);
    EXPECT_FLOAT_EQ(child->rotation(), 90);

    // Takes a world position and has to undo the parent's transform: (50, 50) is (-50, -50) from
    // the parent, (-50, 50) after turning back, and (-25, 25) locally after halving.
    child->SetPosition({50, 50});
    EXPECT_NEAR(child->position().x, 50, 1e-3);
    EXPECT_NEAR(child->position().y, 50, 1e-3);

    child->SetParent(nullptr);  // keeps its place on screen
    EXPECT_NEAR(child->localPosition().x, 50, 1e-3);
    EXPECT_NEAR(child->localPosition().y, 50, 1e-3);
    // The child had no rotation of its own; the parent's 90 degrees move into its local value so
    // that the world rotation stays the same.
    EXPECT_FLOAT_EQ(child->localRotation(), 90);
}

TEST_F(WorldQueriesTest, CameraFitsPortraitAreaInsideSafeAreaCentred) {
    struct Case {
        platform::ScreenInfo screen;
        float scale;
        Vec3 originOnScreen;
    };
    // The expected values fit a 1080 by 1920 area, scaled by the tighter side and centred in the
    // safe area. A width of 2160 leaves 1080 spare, half of it on the left: 540. A safe area 2200
    // high that starts at 100 leaves 280 spare, so the origin is 100 + 140 = 240.
    const Case cases[] = {
        {{1080, 1920, 160, {0, 0, 1080, 1920}}, 1.0f, {0, 0}},
        {{2160, 1920, 160, {0, 0, 2160, 1920}}, 1.0f, {540, 0}},    // landscape: centred
        {{1080, 2400, 420, {0, 100, 1080, 2200}}, 1.0f, {0, 240}},  // tall, with insets
        {{540, 960, 160, {0, 0, 540, 960}}, 0.5f, {0, 0}},
    };
    for (const Case& c : cases) {
        platform::Camera camera;
        camera.SetScreen(c.screen);
        EXPECT_FLOAT_EQ(camera.Scale(), c.scale);
        const Vec3 origin = camera.WorldToScreenPoint({0, 0});
        EXPECT_FLOAT_EQ(origin.x, c.originOnScreen.x);
        EXPECT_FLOAT_EQ(origin.y, c.originOnScreen.y);
        const Vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({300, 400}));
        EXPECT_NEAR(back.x, 300, 1e-3);
        EXPECT_NEAR(back.y, 400, 1e-3);
    }
}

TEST_F(WorldQueriesTest, ComponentsVisitedBackwardsAreTheForwardOrderReversed) {
    // Two scenes, nesting, several components on one object, an inactive subtree and a
    // destroyed component: every one of them has to land in its mirrored place.
    GameObject* first = world->CreateObject("first");
    GameObject* child = world->CreateObject("child", first);
    GameObject* grandchild = world->CreateObject("grandchild", child);
    GameObject* hidden = world->CreateObject("hidden", first);
    GameObject* second = world->CreateObject("second");
    GameObject* kept = world->CreateObject("kept");
    world->DontDestroyOnLoad(kept);
    for (GameObject* o : {first, child, grandchild, hidden, second, kept}) {
        o->AddComponent<Tagged>();
        o->AddComponent<Other>();
    }
    hidden->SetActive(false);
    world->Destroy(second->GetComponent<Tagged>());

    for (const bool includeInactive : {false, true}) {
        std::vector<Component*> forward, backward;
        world->VisitComponents(includeInactive, [&](Component* c) {
            forward.push_back(c);
            return true;
        });
        world->VisitComponentsBackwards(includeInactive, [&](Component* c) {
            backward.push_back(c);
            return true;
        });
        // Six objects with two components each make 12; the destroyed one leaves 11, and the two
        // on hidden drop out of the active-only visit, leaving 9.
        EXPECT_EQ(forward.size(), includeInactive ? 11u : 9u);
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, forward) << "includeInactive " << includeInactive;
    }

    // A visit that returns false stops there: the last component comes first.
    Component* firstSeen = nullptr;
    int seen = 0;
    world->VisitComponentsBackwards(false, [&](Component* c) {
        firstSeen = c;
        ++seen;
        return false;
    });
    EXPECT_EQ(seen, 1);
    // Persistent objects come after those of the scene in forward order, and Other was added to
    // kept last, so the backward visit meets it first.
    EXPECT_EQ(firstSeen, kept->GetComponent<Other>());
}

}  // namespace
