/*
 * Loads a whole screen from JSON and works it with taps, to check that components written as data
 * are built, wired to each other by path and method name, and act as they would when made in code.
 * SetUp puts the texts in a map that stands in for the file system; the template cache reads from
 * it and feeds the world's scene loading. The tests then find objects by their path, tap them and
 * follow the calls from one component to the next. A logged error fails the test at the end.
 */
#include "platform/ui/ui_components.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/template_cache.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/view.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace {

// A play screen written as data: a settings button that opens the settings view, a switch
// inside it, a stepper, and a hint button that shows a popup from the catalogue.
constexpr const char* Scene = R"({
  "objects": [
    { "name": "Canvas",
      "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "sizeDelta": [0, 0] } },
        { "type": "Popups", "fields": { "popups": [
            { "name": "ErrorPopup", "popup": "Prefabs/ErrorPopup.json" } ] } } ],
      "children": [
        { "name": "SettingsButton",
          "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [1, 1], "anchorMax": [1, 1],
                "pivot": [1, 1], "anchoredPosition": [-40, -40], "sizeDelta": [150, 150] } },
            { "type": "Image", "fields": { "sprite": "emoji:⚙️" } },
            { "type": "Button", "fields": { "onClick": [
                { "target": "Canvas/Settings", "component": "View", "method": "Show" } ] } } ] },
        { "name": "HintButton",
          "components": [
            { "type": "RectTransform", "fields": { "anchoredPosition": [0, -600],
                                                   "sizeDelta": [420, 150] } },
            { "type": "Image", "fields": { "color": "#4c8df6", "cornerRadius": 40 } },
            { "type": "Button", "fields": { "onClick": [
                { "target": "Canvas", "component": "Popups", "method": "Show",
                  "argument": "ErrorPopup" } ] } } ] },
        { "name": "Answer",
          "components": [
            { "type": "RectTransform", "fields": { "anchoredPosition": [0, 300],
                                                   "sizeDelta": [600, 150] } },
            { "type": "Stepper", "fields": { "minValue": 1, "maxValue": 9, "startValue": 3 } } ] },
        { "name": "Settings",
          "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                   "sizeDelta": [0, 0] } },
            { "type": "Image", "fields": { "color": "#ffffff" } },
            { "type": "View", "fields": {
                "visibleAtStart": false,
                "showAnimation": { "slide": "Bottom", "ease": "OutBack" },
                "onHidden": [ { "target": "Canvas/Settings/Music", "component": "Toggle",
                                "method": "SetIsOnWithoutNotify", "argument": true } ] } } ],
          "children": [
            { "name": "Music",
              "components": [
                { "type": "RectTransform", "fields": { "sizeDelta": [200, 132] } },
                { "type": "Toggle", "fields": { "isOn": true, "onValueChanged": [
                    { "target": "Canvas/Settings", "component": "View", "method": "SetVisible" } ] } } ] } ] }
      ] }
  ]
})";

// The catalogue entry in the scene names this popup ErrorPopup, and that name, not the root
// object's ErrorPanel, is what Show and Instance take. The data holds no View, yet Instance hands
// one out, so the popup gets it from elsewhere than this text.
constexpr const char* ErrorPopup = R"({
  "objects": [
    { "name": "ErrorPanel",
      "components": [
        { "type": "RectTransform", "fields": { "sizeDelta": [800, 600] } },
        { "type": "Image", "fields": { "color": "#ffffff", "cornerRadius": 56 } } ],
      "children": [
        { "name": "Message", "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": [700, 300] } },
            { "type": "Text", "fields": { "text": "再错一次就要看广告了", "fontSize": 56,
                                          "alignment": "Center", "bold": true } } ] } ] }
  ]
})";

class UiComponentsTest : public UiFixture {
  protected:
    void SetUp() override {
        // The order matters: the types must be registered and the source set before LoadScene,
        // which has to turn type names into components and find the text of "Play" under
        // Scenes/Play.json.
        platform::RegisterUiComponents();
        files["Scenes/Play.json"] = Scene;
        files["Prefabs/ErrorPopup.json"] = ErrorPopup;
        world->SetSceneSource(cache.MakeSceneSource());
        ASSERT_TRUE(world->LoadScene("Play"));
        Step();
    }
    void TearDown() override {
        // Runs after each test, so an error logged while loading or calling a method named in the
        // data fails a test whose own checks pass.
        EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
    }
    template <class T>
    T* Get(const char* path) {
        platform::GameObject* found = nullptr;
        // The visitor returns true to go on and false to stop, so the walk ends at the first
        // object with this path. The result is null when the path is unknown or the object lacks
        // the component, which is why callers assert on it before use.
        world->VisitObjects([&](platform::GameObject* o) {
            if (o->Path() == path) found = o;
            return found == nullptr;
        });
        return found ? found->GetComponent<T>() : nullptr;
    }

    // Declared before the cache, whose reader looks in this map, so it is destroyed after the
    // cache. The std::less<> comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;
    platform::TemplateCache cache{[this](std::string_view path) -> std::optional<std::string> {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }};
};

TEST_F(UiComponentsTest, ButtonsInDataShowViewsAndPopups) {
    auto* settings = Get<platform::View>("Canvas/Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->state(), platform::ViewState::Hidden);

    auto* settingsButton = Get<platform::Button>("Canvas/SettingsButton");
    ASSERT_NE(settingsButton, nullptr);
    const platform::Rect corner =
        settingsButton->GetComponent<platform::RectTransform>()->WorldRect();
    // The top right corner is anchor and pivot: 1080 - 40 - 150 = 890 and 1920 - 40 - 150 = 1730
    // give the lower left corner.
    EXPECT_EQ(corner, (platform::Rect{1080 - 40 - 150, 1920 - 40 - 150, 150, 150}));
    Tap(corner.Center());
    EXPECT_EQ(settings->state(), platform::ViewState::Showing);
    RunFor(0.3);
    EXPECT_EQ(settings->state(), platform::ViewState::Visible);

    // The switch turned off hides the view, whose onHidden puts the switch back on.
    auto* music = Get<platform::Toggle>("Canvas/Settings/Music");
    ASSERT_NE(music, nullptr);
    Tap(CentreOf(*music));
    EXPECT_FALSE(music->IsOn());
    // The toggle's event passes its new value, false, to SetVisible, and the view starts to hide.
    // Only when it is hidden does onHidden turn the switch on again, and it does so without
    // notifying: a notification would call SetVisible with true and open the view again.
    RunFor(0.3);
    EXPECT_EQ(settings->state(), platform::ViewState::Hidden);
    EXPECT_TRUE(music->IsOn());

    auto* hint = Get<platform::Button>("Canvas/HintButton");
    ASSERT_NE(hint, nullptr);
    // The settings view fills the canvas and comes after this button among the children, so the
    // tap can reach the button only now that the view is hidden.
    Tap(CentreOf(*hint));
    auto* popups = Get<platform::Popups>("Canvas");
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(popups->IsShowing("ErrorPopup"));
    RunFor(0.3);
    const platform::Ref<platform::View> popup = popups->Instance("ErrorPopup");
    ASSERT_TRUE(popup);
    const auto* message = popup->gameObject().GetComponentInChildren<platform::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "再错一次就要看广告了");
    EXPECT_TRUE(message->bold);
}

TEST_F(UiComponentsTest, AStepperFromDataBuildsItsButtons) {
    auto* stepper = Get<platform::Stepper>("Canvas/Answer");
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->Value(), 3);
    // The data gives the stepper no children, so the plus button and the value text must come from
    // the component itself. One tap takes the start value 3 to 4, within the range 1 to 9.
    ASSERT_TRUE(stepper->plusButton);
    Tap(CentreOf(*stepper->plusButton));
    EXPECT_EQ(stepper->Value(), 4);
    EXPECT_EQ(stepper->valueText->text, "4");
}

}  // namespace
