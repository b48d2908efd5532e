/*
 * Checks the catalogue that opens popups by name. Each test starts with a button on the screen and
 * a catalogue in which one popup is registered with a template made from code. Open builds the
 * popup from its template, puts it under a layer named PopupLayer with a backdrop, and hands back
 * a reference to its view, which is empty on failure. The tests then tap on and around the popup
 * and watch the button underneath, the log and the draw list. Opening and closing take time, so
 * they run 0.3 s before looking at the settled state.
 */
#include "platform/ui/popups.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/template.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_factory.hpp"
#include "platform/ui/view.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::GameObject;
using platform::Popups;
using platform::View;
using platform::World;

namespace {

// A template whose objects are made by a function (the data layer's come from files).
class CodeTemplate : public platform::Template {
  public:
    using BuildFn = std::function<GameObject*(World&, GameObject*)>;
    CodeTemplate(std::string name, BuildFn build)
        : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const override { return name_; }
    // Returns the roots that were built. A null from the function becomes an empty list, not a
    // list holding null, and that is how a template says that it built nothing.
    std::vector<GameObject*> Build(World& world, GameObject* parent) const override {
        GameObject* root = build_(world, parent);
        if (!root) return {};
        return {root};
    }

  private:
    std::string name_;
    BuildFn build_;
};

// A warning panel with a message, a close button and another button.
GameObject* BuildErrorPopup(World& world, GameObject* parent) {
    platform::Image* panel = platform::ui::CreatePanel(world, parent, "ErrorPanel", {800, 600});
    GameObject* root = &panel->gameObject();
    platform::ui::CreateText(world, root, "Message", "Careful: one more mistake!", {700, 300});
    // No listener is added to the button here; closing the popup on its tap is left to the
    // catalogue.
    platform::Button* close = platform::ui::CreateButton(world, root, "CloseButton", "OK");
    close->GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, -200});
    return root;
}

class PopupsTest : public UiFixture {
  protected:
    // The button is made before the popup exists and gets no position of its own, so it ends up in
    // the middle of the screen, where the popup will cover it. The Step lays it out, so that taps
    // find it.
    void SetUp() override {
        under = platform::ui::CreateButton(*world, nullptr, "Play", "Play");
        under->onClick.AddListener([this] { ++underClicks; });
        GameObject* canvas = world->CreateObject("Canvas");
        popups = canvas->AddComponent<Popups>();
        popups->Register("ErrorPopup",
                         std::make_shared<CodeTemplate>("ErrorPopup", BuildErrorPopup));
        Step();
    }
    platform::Button* CloseButtonOf(const View& content) {
        // The content must have a child named CloseButton that holds a Button, since the result of
        // Find is used without a check.
        return content.gameObject().Find("CloseButton")->GetComponent<platform::Button>();
    }

    platform::Button* under = nullptr;
    Popups* popups = nullptr;
    int underClicks = 0;
};

TEST_F(PopupsTest, ShowsByNameOverEverythingOnADimmedBackdrop) {
    const platform::Ref<View> content = popups->Open("ErrorPopup");
    ASSERT_TRUE(content);
    EXPECT_TRUE(popups->IsShowing("ErrorPopup"));
    RunFor(0.3);
    EXPECT_EQ(content->state(), platform::ViewState::Visible);
    GameObject* layer = world->Find("PopupLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(content->gameObject().IsChildOf(layer));

    // Drawn after the rest of the scene, backdrop first, then the panel.
    const auto& commands = world->drawList().commands;
    int playAt = -1, backdropAt = -1, panelAt = -1;
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        const auto& c = commands[i];
        // The popup's close button comes from the same factory function and may have this colour
        // too. Keeping the first match picks the button of the scene, which is drawn earlier.
        if (c.kind == platform::DrawKind::Rect && c.color == platform::theme::Primary && playAt < 0)
            playAt = i;
        if (c.kind == platform::DrawKind::Rect && c.width == 1080 && c.height == 1920 &&
            c.color == platform::theme::Backdrop)
            backdropAt = i;
        if (c.kind == platform::DrawKind::Rect && c.width == 800 && c.height == 600) panelAt = i;
    }
    // The indices start at -1 for not found. This check and the two after it form a chain, so a
    // missing backdrop or panel fails as well as a wrong order.
    EXPECT_GE(playAt, 0);
    EXPECT_GT(backdropAt, playAt);
    EXPECT_GT(panelAt, backdropAt);

    Tap(CentreOf(*under));
    EXPECT_EQ(underClicks, 0) << "the backdrop takes the touch";
}

TEST_F(PopupsTest, TheCloseButtonAndTheBackdropCloseIt) {
    platform::Ref<View> content = popups->Open("ErrorPopup");
    RunFor(0.3);
    Tap(CentreOf(*CloseButtonOf(*content)));
    // The popup stops counting as shown at the tap itself, while its object stays active until the
    // closing has run, hence the wait before the next check.
    EXPECT_FALSE(popups->IsShowing("ErrorPopup"));
    RunFor(0.3);
    // The reference still leads to the object: closing switches it off and does not destroy it,
    // which is what allows the next Open to reuse it.
    EXPECT_FALSE(content->gameObject().activeInHierarchy());
    Tap(CentreOf(*under));
    EXPECT_EQ(underClicks, 1) << "nothing covers the screen once closed";

    const platform::Ref<View> again = popups->Open("ErrorPopup");
    EXPECT_EQ(again, content) << "the instance is reused";
    RunFor(0.3);
    // The panel of 800 x 600 in the middle covers x from 140 to 940 and y from 660 to 1260, so
    // (40, 40) hits the backdrop alone.
    Tap({40, 40});  // on the backdrop, away from the panel
    RunFor(0.3);
    EXPECT_FALSE(popups->IsShowing("ErrorPopup"));
    EXPECT_EQ(underClicks, 1);
}

TEST_F(PopupsTest, AnUnknownNameLogsOneClearLineAndShowsNothing) {
    EXPECT_FALSE(popups->Open("NoSuchPopup"));
    const auto errors = log.Texts(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no popup named 'NoSuchPopup'"), std::string::npos) << errors[0];
    // The layer is not made for a name that cannot be found.
    EXPECT_EQ(world->Find("PopupLayer"), nullptr);
    popups->Hide("NoSuchPopup");  // closing what was never shown does nothing
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
}

TEST_F(PopupsTest, ATemplateThatBuildsNothingIsReported) {
    popups->Register("Empty",
                     std::make_shared<CodeTemplate>(
                         "Empty", [](World&, GameObject*) -> GameObject* { return nullptr; }));
    EXPECT_FALSE(popups->Open("Empty"));
    EXPECT_TRUE(log.Contains("the template of popup 'Empty' built nothing"));
}

TEST_F(PopupsTest, FoundThroughTheWorldAndMissingCatalogueIsReported) {
    // Takes the world instead of a catalogue, so a caller needs no pointer to one. Once the
    // catalogue's object is destroyed there is none to find, and the same call fails.
    EXPECT_TRUE(Popups::ShowIn(*world, "ErrorPopup"));
    world->Destroy(&popups->gameObject());
    EXPECT_EQ(world->Find("PopupLayer"), nullptr) << "the layer goes with its catalogue";
    EXPECT_FALSE(Popups::ShowIn(*world, "ErrorPopup"));
    EXPECT_TRUE(log.Contains("no popup catalogue"));
}

TEST_F(PopupsTest, AnOpenPopupKeepsFingersFromWhatTheLevelDragsUnderIt) {
    // A level's draggable picture (a UI graphic that is also a touch target), under the popup.
    platform::Image* title = platform::ui::CreatePanel(*world, nullptr, "Title", {600, 200});
    auto* selectable = title->gameObject().AddComponent<platform::TouchSelectable>();
    // The same point serves both halves of the test. The first touch proves that it hits the
    // picture, so the failed selection later is due to the popup.
    const platform::Vec2 at = CentreOf(*title);
    Down(at);
    Step();
    EXPECT_TRUE(selectable->IsSelected()) << "without a popup the finger takes it";
    // The finger is lifted before the popup opens, so the second touch starts afresh instead of
    // going on with a drag.
    Up(at);
    Step();

    ASSERT_TRUE(popups->Open("ErrorPopup"));
    RunFor(0.3);
    Down(at);
    Step();
    EXPECT_FALSE(selectable->IsSelected());
    Up(at);
    Step();
}

}  // namespace
