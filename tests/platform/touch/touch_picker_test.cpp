#include "platform/touch/touch_picker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/rect.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "tests/platform/touch/touch_fixture.hpp"

namespace touch_test {
namespace {

using platform::Rect;
using platform::TouchPicker;

// Reports a fixed rectangle, as a UI rectangle or an image does.
class Picture : public platform::Component {
    PLATFORM_COMPONENT(Picture, platform::Component)
  public:
    Rect bounds;
    std::optional<Rect> WorldBounds() const override { return bounds; }
};

class TouchPickerTest : public TouchFixture {
  protected:
    std::string NameAt(Vec2 point) {
        GameObject* hit = TouchPicker::TopmostAt(*world, Vec3(point));
        return hit ? hit->name() : "none";
    }
};

TEST_F(TouchPickerTest, PicksTheTopmostTargetUnderThePoint) {
    // Drawn in this order: Back first, so Front and its child are on top of it.
    Box("Back", {300, 300}, {400, 400});
    GameObject* front = Box("Front", {400, 400}, {200, 200});
    Box("Badge", {480, 480}, {40, 40}, front);
    GameObject* round = world->CreateObject("Round");
    round->SetPosition({800, 800});
    auto* circle = round->AddComponent<TouchCollider>();
    circle->shape = TouchShape::Circle;
    circle->radius = 100;
    // Reported bounds make a target only together with a touch component.
    GameObject* label = world->CreateObject("Label");
    label->AddComponent<Picture>()->bounds = {0, 0, 1080, 1920};
    GameObject* photo = world->CreateObject("Photo");
    photo->AddComponent<Picture>()->bounds = {100, 1500, 200, 200};
    photo->AddComponent<platform::TouchSelectable>();

    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{200, 200}, "Back"},    // only Back
        {{400, 400}, "Front"},   // both: the later one
        {{480, 480}, "Badge"},   // a child is drawn above its parent
        {{800, 890}, "Round"},   // inside the circle
        {{880, 880}, "none"},    // inside its square, outside the circle
        {{150, 1550}, "Photo"},  // a selectable without a collider uses its bounds
        {{1000, 100}, "none"},   // the full-screen label takes no touches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(NameAt(c.point), c.expected);
    }
}

TEST_F(TouchPickerTest, SwitchedOffInactiveAndCollapsedObjectsAreLookedThrough) {
    Box("Back", {500, 500}, {400, 400});
    GameObject* front = Box("Front", {500, 500}, {200, 200});
    ASSERT_EQ(NameAt({500, 500}), "Front");

    front->GetComponent<TouchCollider>()->SetEnabled(false);
    EXPECT_EQ(NameAt({500, 500}), "Back");
    front->GetComponent<TouchCollider>()->SetEnabled(true);

    front->SetActive(false);
    EXPECT_EQ(NameAt({500, 500}), "Back");
    front->SetActive(true);

    front->SetLocalScale({0, 0, 1});
    EXPECT_EQ(NameAt({500, 500}), "Back");
    front->SetLocalScale({2, 2, 1});
    EXPECT_EQ(NameAt({680, 680}), "Front");  // outside its unscaled size, inside the scaled one
}

TEST_F(TouchPickerTest, RectanglesTurnAndFitWithTheirObject) {
    GameObject* bar = Box("Bar", {500, 500}, {400, 40});
    EXPECT_EQ(NameAt({680, 500}), "Bar");
    bar->SetLocalRotation(90);
    EXPECT_EQ(NameAt({680, 500}), "none");
    EXPECT_EQ(NameAt({500, 680}), "Bar");

    GameObject* card = world->CreateObject("Card");
    card->AddComponent<Picture>()->bounds = {0, 1000, 300, 300};
    auto* fit = card->AddComponent<TouchCollider>();  // FitObject by default
    EXPECT_EQ(NameAt({150, 1150}), "Card");
    EXPECT_EQ(NameAt({350, 1150}), "none");
    EXPECT_EQ(fit->WorldBounds(), (Rect{0, 1000, 300, 300}));
}

}  // namespace
}  // namespace touch_test
