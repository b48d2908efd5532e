/*
 * Checks how fingers are routed to controls: which graphic takes a finger, when a press becomes a
 * click, and what other systems are told about fingers that start over the UI. Most tests place
 * pointer events, step the world and compare a text log that the buttons' listeners write, so both
 * the events and their order are checked. A finger belongs to what it first touched, and that
 * holds until it is lifted or cancelled. The last tests build their own world contents, because
 * there the order in which systems are created is part of the case.
 */
#include "platform/ui/ui_input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/touch/finger_tracker.hpp"
#include "platform/touch/touch_collider.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"
#include "platform/ui/view.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::Button;
using platform::PointerPhase;
using platform::UiInput;
using platform::Vec2;

namespace {

class UiInputTest : public UiFixture {
  protected:
    // Two buttons side by side, each logging its presses and clicks.
    void SetUp() override {
        left = platform::ui::CreateButton(*world, nullptr, "Left", "L");
        left->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-300, 0});
        right = platform::ui::CreateButton(*world, nullptr, "Right", "R");
        right->GetComponent<platform::RectTransform>()->SetAnchoredPosition({300, 0});
        for (Button* b : {left, right}) {
            // The name is copied into each listener, since this local is gone by the time a button
            // is pressed.
            const std::string n = b->gameObject().name();
            b->onPress.AddListener([this, n] { log_ += n + " press,"; });
            b->onClick.AddListener([this, n] { log_ += n + " click,"; });
            b->onLiftedOff.AddListener([this, n] { log_ += n + " lifted off,"; });
        }
        Step();
    }
    // A place clear of both buttons, near the top of the 1920 unit high world.
    Vec2 Nowhere() const { return {540, 1800}; }

    Button* left = nullptr;
    Button* right = nullptr;
    std::string log_;
};

// A finger's path, in places: L = on the left button, R = on the right one, N = on nothing.
struct Path {
    const char* name;
    std::vector<std::pair<PointerPhase, char>> steps;  // each in its own frame
    const char* expected;
};

TEST_F(UiInputTest, AClickIsADownAndUpOnTheSameButton) {
    using P = PointerPhase;
    // The press fires on the way down and the rest is settled on release. Sliding off and back
    // therefore still clicks and logs no lift off, while a release elsewhere logs the lift off and
    // no click, even over another button. A cancelled finger gives neither, and a finger that went
    // down on nothing never presses what it slides onto.
    const Path paths[] = {
        {"tap", {{P::Down, 'L'}, {P::Up, 'L'}}, "Left press,Left click,"},
        {"down and up in one frame", {}, "Left press,Left click,"},
        {"slide off and lift",
         {{P::Down, 'L'}, {P::Move, 'N'}, {P::Up, 'N'}},
         "Left press,Left lifted off,"},
        {"slide off and back",
         {{P::Down, 'L'}, {P::Move, 'N'}, {P::Move, 'L'}, {P::Up, 'L'}},
         "Left press,Left click,"},
        {"slide onto a button", {{P::Down, 'N'}, {P::Move, 'L'}, {P::Up, 'L'}}, ""},
        {"down on one, up on the other",
         {{P::Down, 'L'}, {P::Move, 'R'}, {P::Up, 'R'}},
         "Left press,Left lifted off,"},
        {"cancelled", {{P::Down, 'L'}, {P::Cancel, 'L'}}, "Left press,"},
    };
    for (const Path& path : paths) {
        log_.clear();
        auto place = [&](char c) {
            return c == 'L' ? CentreOf(*left) : c == 'R' ? CentreOf(*right) : Nowhere();
        };
        // An empty list stands for the one case that steps cannot express, as they take a frame
        // each: here both events wait in the same frame.
        if (path.steps.empty()) {
            Down(place('L'));
            Up(place('L'));
            Step();
        }
        for (const auto& [phase, where] : path.steps) {
            Finger(1, phase, place(where));
            Step();
        }
        EXPECT_EQ(log_, path.expected) << path.name;
        // The buttons are shared by the paths, so a finger left over from one would disturb the
        // next.
        EXPECT_EQ(UiInput::Of(*world).FingerCount(), 0) << path.name;
    }
}

TEST_F(UiInputTest, PressedButtonsShrinkAndSpringBackToTheirExactSize) {
    const platform::Vec3 rest = left->gameObject().localScale();
    Down(CentreOf(*left));
    RunFor(0.2);
    EXPECT_TRUE(left->IsPressed());
    // A tolerance will do while pressed, but the released scale below must equal the rest exactly,
    // or small errors would build up over many presses.
    EXPECT_NEAR(left->gameObject().localScale().x, rest.x * platform::theme::PressedScale, 1e-4);
    Up(CentreOf(*left));
    RunFor(0.4);
    EXPECT_FALSE(left->IsPressed());
    EXPECT_EQ(left->gameObject().localScale(), rest);
    // Quick taps during the spring back never leave it smaller.
    for (int i = 0; i < 4; ++i) Tap(CentreOf(*left));
    // Each tap takes two frames, so the four take about 0.13 s and a new press can come before the
    // spring back is over. Taking the scale of that moment as the rest would leave the button a
    // little smaller each time.
    RunFor(0.4);
    EXPECT_EQ(left->gameObject().localScale(), rest);
}

TEST_F(UiInputTest, ANonInteractableButtonIgnoresFingersLooksDimmedAndStillCovers) {
    Button* cover = platform::ui::CreateButton(*world, nullptr, "Cover", "C");
    cover->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-300, 0});  // over Left
    cover->onClick.AddListener([this] { log_ += "Cover click,"; });
    cover->SetInteractable(false);
    Step();
    // The cover was made later and lies on top, so its centre is also a point on the left button.
    // A disabled control has to take the finger and do nothing with it.
    Tap(CentreOf(*cover));
    EXPECT_EQ(log_, "") << "neither the cover nor the button under it";
    EXPECT_FALSE(cover->IsPressed());
    cover->Click();
    EXPECT_EQ(log_, "") << "not from code either";

    const auto* background = cover->GetComponent<platform::Image>();
    EXPECT_FLOAT_EQ(background->DrawColor().a, platform::theme::DisabledAlpha);
    const auto* label = cover->gameObject().Child(0)->GetComponent<platform::Graphic>();
    EXPECT_FLOAT_EQ(label->DrawColor().a, platform::theme::DisabledAlpha) << "the label too";

    cover->SetInteractable(true);
    Tap(CentreOf(*cover));
    EXPECT_EQ(log_, "Cover click,");
}

TEST_F(UiInputTest, TwoFingersOnTwoButtonsAreIndependent) {
    Down(CentreOf(*left), 1);
    Down(CentreOf(*right), 2);
    Step();
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    Up(CentreOf(*right), 2);
    Step();
    EXPECT_TRUE(left->IsPressed()) << "the other finger still holds it";
    Up(CentreOf(*left), 1);
    Step();
    // Both presses fall in one frame and are logged in the order the fingers came down; the clicks
    // follow the order of release.
    EXPECT_EQ(log_, "Left press,Right press,Right click,Left click,");
}

TEST_F(UiInputTest, ClickListenersRunInTheOrderAdded) {
    std::string order;
    // Drops the click listener from SetUp, so that just the three below answer. The press listener
    // stays and writes to the other log.
    left->onClick.RemoveAllListeners();
    left->onClick.AddListener([&] { order += "1"; });
    left->onClick.AddListener([&] { order += "2"; });
    left->onClick.AddListener([&] { order += "3"; });
    Tap(CentreOf(*left));
    EXPECT_EQ(order, "123");
}

TEST_F(UiInputTest, TheTopmostGraphicTakesTheFingerAndGroupsCanLetItThrough) {
    // A plain panel over the left button: not a control, yet it stops the finger.
    platform::Image* panel = platform::ui::CreatePanel(*world, nullptr, "Panel", {600, 300});
    panel->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-300, 0});
    Step();
    Tap(CentreOf(*left));
    EXPECT_EQ(log_, "");
    auto* group = panel->gameObject().AddComponent<platform::CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(CentreOf(*left));
    EXPECT_EQ(log_, "Left press,Left click,");
    // Now the graphic itself lets fingers through while its group blocks again. With the panel out
    // of the way, the group on the button is what keeps the next tap from pressing it.
    panel->raycastTarget = false;
    group->blocksRaycasts = true;
    log_.clear();
    // A group that is not interactable keeps its controls from being pressed.
    left->gameObject().AddComponent<platform::CanvasGroup>()->interactable = false;
    Tap(CentreOf(*left));
    EXPECT_EQ(log_, "");
    // Unlike SetInteractable(false), which draws a control at DisabledAlpha, a group that is not
    // interactable leaves the alpha at 1.
    EXPECT_FLOAT_EQ(left->GetComponent<platform::Image>()->DrawColor().a, 1) << "not dimmed";
}

// The raycast keeps its list of graphics from call to call: a change of what lies where in
// the hierarchy shows in the very next raycast, in the same frame.
TEST_F(UiInputTest, TheRaycastSeesEveryChangeOfTheHierarchyAtOnce) {
    UiInput& input = UiInput::Of(*world);
    // One point serves all the cases, as both panels are placed at the left button's position.
    const Vec2 point = CentreOf(*left);
    platform::GameObject* button = &left->gameObject();
    platform::Image* panel = platform::ui::CreatePanel(*world, nullptr, "Panel", {600, 300});
    panel->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-300, 0});
    platform::GameObject* under = &panel->gameObject();
    platform::GameObject* second = nullptr;
    struct Case {
        const char* change;
        std::function<void()> make;
        // A function and not a pointer, because the second panel does not exist yet when the list
        // is built; it is called after make.
        std::function<const platform::GameObject*()> top;
    };
    // The cases build on one another, so their order matters. For example, once the button is a
    // child of the panel it is drawn over it, and so it is on top again when the second panel
    // goes; with its picture destroyed too, the panel below is what remains.
    const std::vector<Case> cases = {
        {"a panel made over the button", [] {}, [&] { return under; }},
        {"the panel deactivated", [&] { under->SetActive(false); }, [&] { return button; }},
        {"the panel activated", [&] { under->SetActive(true); }, [&] { return under; }},
        {"the panel moved below the button", [&] { under->SetSiblingIndex(0); },
         [&] { return button; }},
        {"the panel moved on top", [&] { under->SetAsLastSibling(); }, [&] { return under; }},
        {"the button moved into the panel", [&] { button->SetParent(under); },
         [&] { return button; }},
        {"a second panel made on top",
         [&] {
             auto* made = platform::ui::CreatePanel(*world, nullptr, "Second", {600, 300});
             made->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-300, 0});
             second = &made->gameObject();
         },
         [&] { return second; }},
        {"the second panel destroyed", [&] { world->Destroy(second); }, [&] { return button; }},
        {"the button's picture destroyed",
         [&] { world->Destroy(button->GetComponent<platform::Image>()); }, [&] { return under; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        // No frame is stepped in this loop, so a list refreshed once per frame would still give
        // the previous case's answer.
        const platform::Graphic* top = input.RaycastWorld(point);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(&top->gameObject(), c.top());
    }
}

TEST_F(UiInputTest, AnswersWhetherPointsAndFingersAreOverTheUi) {
    // A half-size screen: 0.5 pixels per unit, so screen and world points differ.
    backend.SetScreen({540, 960, 160, {0, 0, 540, 960}});
    Step();
    UiInput& input = UiInput::Of(*world);
    EXPECT_TRUE(input.IsOverUi(ToScreen(CentreOf(*left))));
    EXPECT_FALSE(input.IsOverUi(ToScreen(Nowhere())));
    EXPECT_FALSE(input.IsOverUi(CentreOf(*left))) << "world units are not screen pixels";

    Down(CentreOf(*left), 7);
    Down(Nowhere(), 8);
    Step();
    EXPECT_TRUE(input.StartedOverUi(7));
    EXPECT_FALSE(input.StartedOverUi(8));
    EXPECT_EQ(input.PressedBy(7), left);
    MoveTo(Nowhere(), 7);  // moving away does not change where it started
    Step();
    EXPECT_TRUE(input.StartedOverUi(7));
    Up(Nowhere(), 7);
    Up(Nowhere(), 8);
    Step();
    // The release frame keeps the answer for listeners that handle the finger's end; one frame
    // later the finger is forgotten. An id that was never down, such as 99, gives false as well.
    EXPECT_TRUE(input.StartedOverUi(7)) << "still known right after the release";
    Step();
    EXPECT_FALSE(input.StartedOverUi(7));
    EXPECT_FALSE(input.StartedOverUi(99));
}

// Asks, in its BeforeUpdate, whether finger 5 started over the UI: before UiInput has routed
// the frame, since it was created first.
class EarlyAsker : public platform::WorldSystem {
  public:
    // The answer cannot come from routing that has already happened, so StartedOverUi has to judge
    // a finger whose down event is still waiting in the input.
    void BeforeUpdate(platform::World& world) override {
        for (const auto& e : world.input().PointerEvents())
            if (e.phase == PointerPhase::Down)
                answers.push_back(UiInput::Of(world).StartedOverUi(e.id));
    }
    std::vector<bool> answers;
};

// Makes no buttons in a SetUp, so each test decides which system is created first. With the
// buttons of UiInputTest already awake, UiInput would come before the systems under test.
class UiInputOrderTest : public UiFixture {};

TEST_F(UiInputOrderTest, FingersAreJudgedWhateverTheOrderOfSystems) {
    // Must come before the button, since a control brings UiInput with it when it wakes and would
    // put it first.
    EarlyAsker& asker = world->Get<EarlyAsker>();
    Button* button = platform::ui::CreateButton(*world, nullptr, "Button", "B");
    Step();
    Down(CentreOf(*button), 5);
    Step();
    Up(CentreOf(*button), 5);
    // Finger 5 goes up in the frame in which finger 6 comes down. Just the down events are asked
    // about, so the answers are one per finger: true, then false.
    Down({540, 1800}, 6);
    Step();
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false}));
}

TEST_F(UiInputOrderTest, TheGestureLibrarySeesFingersThatStartOverTheUi) {
    Button* button = platform::ui::CreateButton(*world, nullptr, "Button", "B");
    auto& tracker = world->Get<platform::FingerTracker>();
    std::vector<bool> started;
    tracker.onFingerDown.AddListener(
        [&](const platform::Finger& f) { started.push_back(f.startedOverUi); });
    Step();
    Down(CentreOf(*button), 1);
    Down({540, 1800}, 2);
    Step();
    EXPECT_EQ(started, (std::vector<bool>{true, false}));
}

// A screen (a view) that holds a level's touch target, a picture of the level drawn over it
// and a panel of the screen opened over the level (the hints): only the panel keeps the
// finger from the target, and only while it shows.
TEST_F(UiInputOrderTest, APanelOpenedOverTheLevelCoversItsTouchTargetsItsOwnPicturesDoNot) {
    platform::View* screen = platform::ui::CreateView(*world, nullptr, "Screen");
    platform::GameObject& level =
        platform::ui::CreateRect(*world, &screen->gameObject(), "Level", {1000, 1000})
            ->gameObject();
    // The collider takes its size from the level's 1000 by 1000 rectangle, so both places tapped
    // below lie inside it.
    auto* collider = level.AddComponent<platform::TouchCollider>();
    collider->shape = platform::TouchShape::FitObject;
    platform::Image* picture = platform::ui::CreatePanel(*world, &level, "Picture", {300, 300});
    picture->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-300, 0});
    platform::View* hints =
        platform::ui::CreateView(*world, &screen->gameObject(), "Hints", true, {400, 400});
    hints->GetComponent<platform::RectTransform>()->SetAnchoredPosition({300, 0});
    platform::ui::CreatePanel(*world, &hints->gameObject(), "Panel", {400, 400});
    UiInput::Of(*world);  // as the first control that wakes does
    auto& tracker = world->Get<platform::FingerTracker>();
    std::vector<std::string> fingers;
    tracker.onFingerDown.AddListener([&](const platform::Finger& f) {
        // Covering does not change the object found: the finger still names Level, and the flag
        // alone says that something lies over it.
        fingers.push_back(std::string(f.startObject ? f.startObject->name() : "none") +
                          (f.coveredByUi ? " covered" : ""));
    });
    Step();
    const Vec2 centre = CentreOf(level);
    const Vec2 onPicture = centre + Vec2{-300, 0};
    const Vec2 onPanel = centre + Vec2{300, 0};
    for (const Vec2 at : {onPicture, onPanel}) Tap(at);
    // Hides the panel within the call, so the next tap needs no wait for an animation.
    hints->HideInstantly(false);
    Tap(onPanel);
    // The picture is a child of the level, so it does not cover the target. The hints lie outside
    // the level, beside it in the same screen, so they do, until they are hidden and the same
    // place reports a plain Level.
    EXPECT_EQ(fingers, (std::vector<std::string>{"Level", "Level covered", "Level"}));
}

}  // namespace
