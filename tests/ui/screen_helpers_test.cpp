/*
 * Tests four small UI components in the play screen's world: press feedback, the screen size
 * adjuster, the safe area fit and the spinner. The tests build their objects in code and set the
 * public fields. They then run frames for what a component does by itself, or call its method
 * directly where the result depends on a screen size they have just set. Sounds and haptics are
 * read back from what the fixture recorded. Order matters in the set-up: a component that looks
 * for a neighbour is added after it, and a field is set before the frames that use it.
 */
#include <string>
#include <vector>

#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/core/play_screen_fixture.hpp"
#include "ui/button_vfx.hpp"
#include "ui/rotate_object.hpp"
#include "ui/safe_area.hpp"
#include "ui/screen_size_adjuster.hpp"

namespace {

using platform::GameObject;
using platform::HapticPreset;

class ScreenHelpersTest : public PlayScreenFixture {};

TEST_F(ScreenHelpersTest, APressGivesTheClickAndTheSelectionHapticUnlessBothAreOff) {
    GameObject* buttonObject = world->CreateObject("Button");
    auto* button = buttonObject->AddComponent<platform::Button>();
    auto* vfx = buttonObject->AddComponent<ButtonVFX>();
    GameObject* toggleObject = world->CreateObject("Toggle");
    auto* toggle = toggleObject->AddComponent<platform::Toggle>();
    toggleObject->AddComponent<ButtonVFX>();
    // Already found when AddComponent returns, with no frame run, so the button has to be on the
    // object before the effect is added. The kind that is absent stays null.
    EXPECT_EQ(vfx->uiButton.get(), button);
    EXPECT_EQ(vfx->uiToggle.get(), nullptr);

    button->onPress.Invoke();
    toggle->onPress.Invoke();
    EXPECT_EQ(OneShots("click"), 2);
    EXPECT_EQ(haptics.played(),
              (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::Selection}));

    // With both settings off the same press adds nothing, so the counts stay at the two from
    // before.
    Data::SetVolumeEffect(false);
    Data::SetVibration(false);
    button->onPress.Invoke();
    EXPECT_EQ(OneShots("click"), 2);
    EXPECT_EQ(haptics.played().size(), 2u);
    EXPECT_FALSE(toggle->isOn);
}

TEST_F(ScreenHelpersTest, TheBottomControlsRiseTwentyUnitsOnceAtStart) {
    GameObject* holder = world->CreateObject("Adjuster");
    auto* adjuster = holder->AddComponent<ScreenSizeAdjuster>();
    auto* a = platform::RectTransform::Require(*world->CreateObject("A"));
    auto* b = platform::RectTransform::Require(*world->CreateObject("B"));
    a->SetAnchoredPosition({0, 100});
    // The null entry in the middle must be passed over without ending the loop: b comes after it
    // and still rises from 0 to 20.
    adjuster->bottomUIList = {a, nullptr, b};
    // Three frames but one lift of 20, from 100 to 120, so the work belongs to the start and not
    // to each frame.
    Step(3);
    EXPECT_EQ(a->anchoredPosition.y, 120);
    EXPECT_EQ(b->anchoredPosition.y, 20);
    adjuster->LiftBottomUI();
    EXPECT_EQ(a->anchoredPosition.y, 160);

    world->CreateObject("Empty")->AddComponent<ScreenSizeAdjuster>();
    Step();  // an empty list moves nothing and does not fail
}

TEST_F(ScreenHelpersTest, TheCanvasFitsTheHeightOnlyOnNarrowScreens) {
    auto* scaler = world->CreateObject("Canvas")->AddComponent<platform::CanvasScaler>();
    auto* adjuster = world->CreateObject("Adjuster")->AddComponent<ScreenSizeAdjuster>();
    adjuster->canvasScaler = scaler;
    struct Case {
        int width;
        int height;
        float match;
    };
    // The last two cases stand on either side of the border: a width of 1.333 times the height
    // still gives match 1, and 1.334 times gives 0. A 4:3 screen lies between them.
    for (const Case c : {Case{1080, 1920, 1}, Case{1333, 1000, 1}, Case{1334, 1000, 0}}) {
        SCOPED_TRACE(c.width);
        platform::ScreenInfo screen;
        screen.width = c.width;
        screen.height = c.height;
        world->SetScreen(screen);
        adjuster->CanvasMatch();
        EXPECT_EQ(scaler->match, c.match);
    }
}

TEST_F(ScreenHelpersTest, TheSafeAreaFitUsesTheSafeSizeWithFixedInsets) {
    platform::ScreenInfo screen;
    screen.width = 1000;
    screen.height = 2000;
    screen.safeArea = {30, 40, 900, 1800};
    world->SetScreen(screen);
    auto* fit = world->CreateObject("Fit")->AddComponent<SafeArea>();
    fit->safeArea = platform::RectTransform::Require(*world->CreateObject("Panel"));
    fit->ApplySafeArea();
    // The safe area's left offset of 30 is not used: the minimum is 0, and the maximum is 900 /
    // 1000 = 0.9, not 930 / 1000. Vertically the inset is 66 of 2000 units, whatever the area's
    // own 40.
    EXPECT_FLOAT_EQ(fit->saAnchorMin.x, 0);
    EXPECT_FLOAT_EQ(fit->saAnchorMin.y, 66.0f / 2000);
    EXPECT_FLOAT_EQ(fit->saAnchorMax.x, 0.9f);
    EXPECT_FLOAT_EQ(fit->saAnchorMax.y, 1954.0f / 2000);
    EXPECT_EQ(fit->safeArea->anchorMax, (platform::Vec2{0.9f, 1954.0f / 2000}));
}

TEST_F(ScreenHelpersTest, ARotationTurnsOnceEveryPeriodAndRestartsFromZeroWhenReenabled) {
    struct Case {
        bool isRight;
        float half;
    };
    for (const Case c : {Case{false, 180}, Case{true, -180}}) {
        SCOPED_TRACE(c.isRight);
        world->BeginBuild();
        GameObject* object = world->CreateObject("Spinner");
        auto* spinner = object->AddComponent<RotateObject>();
        // Set inside the build, so the direction is known before the spinner starts.
        spinner->isRight = c.isRight;
        world->CompleteBuild({object});
        RunFor(1.0);
        EXPECT_NEAR(object->localRotation(), c.half, 0.5f);
        // With the second above this makes 2.5 s. A turn takes 2 s, so that is one turn and a
        // quarter, 90 degrees or -90.
        RunFor(1.5);
        EXPECT_NEAR(object->localRotation(), c.half / 2, 0.5f);  // a quarter into the next turn

        object->SetActive(false);
        // The angle is back at 0 at once, before a frame has run, and the next second again makes
        // half a turn from there.
        object->SetActive(true);
        EXPECT_EQ(object->localRotation(), 0);
        RunFor(1.0);
        EXPECT_NEAR(object->localRotation(), c.half, 0.5f);
        world->Destroy(object);
    }
}

}  // namespace
