/*
 * Drives platform::View through shows, hides and toggles and checks its state, the order of its
 * callbacks, its fade and slide, and what happens when a move is reversed, repeated or cut short.
 * The fixture builds views whose four events append a word to one shared string, so a test
 * compares the whole history at once. A table of scripted operations covers the state machine, and
 * separate tests cover timing, layout, input and lifetime. Time passes through RunFor and Step, so
 * a test has to advance it before it expects an animated move to have ended.
 */
#include "platform/ui/view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::View;
using platform::ViewState;

namespace {

class ViewTest : public UiFixture {
  protected:
    // The listeners are added once CreateView has returned, so an event fired during creation
    // would leave no word. They write to the fixture's one string, which means that two views made
    // in the same test share a history.
    View* MakeView(bool visible) {
        View* view = platform::ui::CreateView(*world, nullptr, "Panel", visible);
        view->onShow.AddListener([this] { calls += "show,"; });
        view->onShown.AddListener([this] { calls += "shown,"; });
        view->onHide.AddListener([this] { calls += "hide,"; });
        view->onHidden.AddListener([this] { calls += "hidden,"; });
        return view;
    }
    // Each event adds its word and a comma, so a full hide reads "hide,hidden,". Order, repeats
    // and missing events all show up in one comparison.
    std::string calls;
};

// One step of a script: an operation on the view, or time passing (seconds > 0).
struct Op {
    enum Kind { Show, Hide, Toggle, Wait } kind;
    // Handed to Show, Hide or Toggle as their argument; a Wait step ignores it.
    bool fire = true;
    double seconds = 0;
};
Op ShowOp(bool fire = true) {
    return {Op::Show, fire};
}
Op HideOp(bool fire = true) {
    return {Op::Hide, fire};
}
Op ToggleOp(bool fire = true) {
    return {Op::Toggle, fire};
}
// The true only fills the slot of fire, so that seconds can follow it in the aggregate.
Op Wait(double seconds) {
    return {Op::Wait, true, seconds};
}

struct Script {
    const char* name;
    bool startVisible;
    // Run in order; no RunFor comes between two steps unless a Wait step asks for it.
    std::vector<Op> ops;
    ViewState expected;
    const char* expectedCalls;
};

TEST_F(ViewTest, StateMachineUnderShowHideAndToggle) {
    // A full move takes 0.25 s, so a wait of 0.3 s outlasts it and one of 0.1 s stops inside it.
    // In "toggle mid-hide shows" the hide runs for 0.1 s, the toggle turns it round and 0.3 s is
    // ample for the way back, which gives "hide,show,shown," with no "hidden," because the hide
    // never reached its end.
    const Script scripts[] = {
        {"hide, started", true, {HideOp()}, ViewState::Hiding, "hide,"},
        {"hide, finished", true, {HideOp(), Wait(0.3)}, ViewState::Hidden, "hide,hidden,"},
        {"show, started", false, {ShowOp()}, ViewState::Showing, "show,"},
        {"show, finished", false, {ShowOp(), Wait(0.3)}, ViewState::Visible, "show,shown,"},
        {"hide without callbacks", true, {HideOp(false), Wait(0.3)}, ViewState::Hidden, ""},
        {"show without callbacks", false, {ShowOp(false), Wait(0.3)}, ViewState::Visible, ""},
        {"toggle a visible view", true, {ToggleOp(), Wait(0.3)}, ViewState::Hidden, "hide,hidden,"},
        {"toggle twice",
         true,
         {ToggleOp(), Wait(0.3), ToggleOp(), Wait(0.3)},
         ViewState::Visible,
         "hide,hidden,show,shown,"},
        {"toggle mid-hide shows",
         true,
         {HideOp(), Wait(0.1), ToggleOp(), Wait(0.3)},
         ViewState::Visible,
         "hide,show,shown,"},
        {"toggle mid-show hides",
         false,
         {ShowOp(), Wait(0.1), ToggleOp(), Wait(0.3)},
         ViewState::Hidden,
         "show,hide,hidden,"},
        {"toggle without callbacks", false, {ToggleOp(false), Wait(0.3)}, ViewState::Visible, ""},
        {"show mid-hide, silently",
         true,
         {HideOp(), Wait(0.1), ShowOp(false), Wait(0.3)},
         ViewState::Visible,
         "hide,"},
        {"show a visible view", true, {ShowOp(), Wait(0.3)}, ViewState::Visible, ""},
        {"hide a hidden view", false, {HideOp(), Wait(0.3)}, ViewState::Hidden, ""},
        {"hide again while hiding",
         true,
         {HideOp(), Wait(0.1), HideOp(), Wait(0.3)},
         ViewState::Hidden,
         "hide,hidden,"},
        {"show again while showing",
         false,
         {ShowOp(), Wait(0.1), ShowOp(), Wait(0.3)},
         ViewState::Visible,
         "show,shown,"},
    };
    for (const Script& script : scripts) {
        View* view = MakeView(script.startVisible);
        // Drops whatever creating this view or destroying the last one may have recorded, so each
        // script starts from an empty history.
        calls.clear();
        for (const Op& op : script.ops) {
            switch (op.kind) {
                case Op::Show:
                    view->Show(op.fire);
                    break;
                case Op::Hide:
                    view->Hide(op.fire);
                    break;
                case Op::Toggle:
                    view->Toggle(op.fire);
                    break;
                case Op::Wait:
                    RunFor(op.seconds);
                    break;
            }
        }
        EXPECT_EQ(view->state(), script.expected)
            << script.name << ": " << platform::ViewStateName(view->state());
        EXPECT_EQ(calls, script.expectedCalls) << script.name;
        // A view in Hiding or Showing is still partly on screen, so its object has to stay active;
        // only the end of a hide switches it off.
        const bool shouldBeActive = script.expected != ViewState::Hidden;
        EXPECT_EQ(view->gameObject().activeSelf(), shouldBeActive) << script.name;
        // The cases share one world, where the views of earlier scripts would otherwise pile up.
        world->Destroy(&view->gameObject());
    }
}

TEST_F(ViewTest, TurningBackMidHideIsSmoothAndTakesTheTimeTravelled) {
    View* view = MakeView(true);
    view->Hide();
    RunFor(0.1);
    const float alphaBefore = view->GroupAlpha();
    // The bounds show that the fade is truly under way; at either end of it the "no jump" check
    // would prove little.
    ASSERT_GT(alphaBefore, 0.05f);
    ASSERT_LT(alphaBefore, 0.95f);
    view->Show();
    EXPECT_FLOAT_EQ(view->GroupAlpha(), alphaBefore) << "no jump when turning back";
    Step();
    EXPECT_GT(view->GroupAlpha(), alphaBefore) << "and it heads back up";
    // One step plus 0.04 s is short of the 0.1 s travelled, so the view must still be moving. The
    // 0.08 s after it brings the total past 0.12 s, enough for the way back but under half of a
    // full show.
    RunFor(0.04);
    EXPECT_EQ(view->state(), ViewState::Showing);
    RunFor(0.08);  // 0.1 s travelled takes about 0.1 s back, not the whole 0.25 s
    EXPECT_EQ(view->state(), ViewState::Visible);
    EXPECT_FLOAT_EQ(view->GroupAlpha(), 1);
}

TEST_F(ViewTest, AnimatesInRealTimeWhileTheGameIsPaused) {
    View* view = MakeView(false);
    // Scaled time stands still at 0, so the view can reach Visible only if its animation runs on
    // unscaled time.
    world->SetTimeScale(0);
    view->Show();
    RunFor(0.3);
    EXPECT_EQ(view->state(), ViewState::Visible);
    EXPECT_EQ(calls, "show,shown,");
}

TEST_F(ViewTest, SlidesInFromBeyondTheEdgeAndBackToItsPlace) {
    View* view = MakeView(false);
    // Two different edges, so that each direction has its own slide setting.
    view->showAnimation.slide = platform::SlideEdge::Bottom;
    view->hideAnimation.slide = platform::SlideEdge::Left;
    auto* rect = view->gameObject().GetComponent<platform::RectTransform>();
    // Read before the first move, while no slide offset is in effect, to serve as the reference
    // for both later comparisons.
    const platform::Rect rest = rect->WorldRect();
    view->Show();
    // No step lies between Show and this check, so the starting offset has to be applied inside
    // Show itself, or the view would flash at its place first.
    EXPECT_LE(rect->WorldRect().y + rect->WorldRect().height, 0.0f) << "starts below the screen";
    RunFor(0.3);
    EXPECT_EQ(rect->WorldRect(), rest);
    view->Hide();
    RunFor(0.3);
    EXPECT_EQ(view->state(), ViewState::Hidden);
    EXPECT_EQ(rect->WorldRect(), rest) << "back at rest while hidden";
    // The slide has to work apart from anchoredPosition; animating that field would overwrite the
    // position the layout gave the view.
    EXPECT_EQ(rect->anchoredPosition, (platform::Vec2{0, 0})) << "layout untouched";
}

TEST_F(ViewTest, AHiddenViewStaysHiddenWhenItsObjectIsActivatedFromOutside) {
    View* view = MakeView(false);
    EXPECT_FALSE(view->gameObject().activeSelf()) << "inactive from the start";
    view->gameObject().SetActive(true);  // what a screen manager does to let panels wake
    // Checked with no step in between: the view has to switch itself off again while SetActive is
    // still running.
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(view->state(), ViewState::Hidden);
    EXPECT_EQ(calls, "");
}

TEST_F(ViewTest, AHidingViewLetsFingersThroughToWhatLiesUnder) {
    int underClicks = 0, inViewClicks = 0;
    platform::Button* under = platform::ui::CreateButton(*world, nullptr, "Under", "Under");
    under->onClick.AddListener([&] { ++underClicks; });
    View* view = MakeView(true);
    platform::Button* inView =
        platform::ui::CreateButton(*world, &view->gameObject(), "InView", "In view");
    inView->onClick.AddListener([&] { ++inViewClicks; });
    Step();
    Tap(CentreOf(*inView));
    EXPECT_EQ(inViewClicks, 1) << "the view's button is on top";
    // The tap follows without a wait for the fade, so the view must stop taking fingers when the
    // hide starts, not when it ends.
    view->Hide();
    Tap(CentreOf(*under));
    EXPECT_EQ(inViewClicks, 1);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(ViewTest, ListenersMayMoveTheViewAgainAndDestroyingItMidMoveIsSafe) {
    View* view = MakeView(false);
    // Added after the recording listeners. The expected string relies on listeners running in the
    // order they were added: "show," is noted before the nested Hide writes its words.
    view->onShow.AddListener([view] { view->Hide(); });
    view->Show();
    // The listener's move wins; nothing had been shown yet, so turning back takes no time.
    EXPECT_EQ(view->state(), ViewState::Hidden);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(calls, "show,hide,hidden,");

    View* other = MakeView(true);
    other->Hide();
    // Two steps leave the hide unfinished, so the view is destroyed in mid-move. The history still
    // holds the first view's words, and the new part ends at "hide," with no "hidden,".
    Step(2);
    world->Destroy(&other->gameObject());
    RunFor(0.3);  // the tween is dropped with its view
    EXPECT_EQ(calls, "show,hide,hidden,hide,");
}

TEST_F(ViewTest, InstantMovesFireBothCallbacksWhenAsked) {
    View* view = MakeView(true);
    // No time is advanced in this test, so state and active flag have to change inside the calls.
    // The words come from the hide alone, since ShowInstantly gets false.
    view->HideInstantly();
    EXPECT_EQ(view->state(), ViewState::Hidden);
    EXPECT_FALSE(view->gameObject().activeSelf());
    view->ShowInstantly(false);
    EXPECT_EQ(view->state(), ViewState::Visible);
    EXPECT_EQ(calls, "hide,hidden,");
}

}  // namespace
