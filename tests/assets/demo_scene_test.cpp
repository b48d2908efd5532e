// The platform demonstration scene, assets/Scenes/Demo.json with its popup template, loaded
// with the program's own registrations and played with injected fingers.
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/component_registration.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/touch/dial.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/world_fixture.hpp"

using platform::GameObject;
using platform::LogLevel;
using platform::PointerPhase;
using platform::Vec2;

namespace {

const char* const kFiles[] = {"Scenes/Demo.json", "Prefabs/Demo/DemoPopup.json"};

class DemoSceneTest : public WorldFixture {
  protected:
    DemoSceneTest() {
        RegisterAllComponents();
        world->SetSceneSource(cache.MakeSceneSource());
        platform::SetDeviceLanguage("en-US");
    }
    ~DemoSceneTest() override { platform::SetDeviceLanguage(""); }

    void Open() {
        ASSERT_TRUE(world->LoadScene("Demo"));
        Step();
    }

    GameObject& Object(std::string_view path) const {
        GameObject* object = world->Find(path);
        EXPECT_NE(object, nullptr) << path;
        // A missing object fails the test above; the scene's root keeps the rest well defined.
        return object ? *object : *world->Find("Canvas");
    }
    Vec2 CentreOf(std::string_view path) const {
        const GameObject& object = Object(path);
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto bounds = object.ComponentAt(i)->WorldBounds()) return bounds->Center();
        ADD_FAILURE() << path << " reports no bounds";
        return {};
    }
    std::string TextOf(std::string_view path) const {
        const auto* text = Object(path).GetComponent<platform::Text>();
        return text ? text->text : "<no text>";
    }
    std::string Translated(const char* key) const {
        return platform::Localization::Find(*world)->Get(key);
    }

    void Finger(int id, PointerPhase phase, Vec2 worldPoint) {
        const platform::Vec3 screen =
            world->camera().WorldToScreenPoint(platform::Vec3(worldPoint));
        world->input().PushPointer({id, phase, screen.xy()});
        Step();
    }
    void Tap(std::string_view path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            const Vec2 at = CentreOf(path);
            Finger(1, PointerPhase::Down, at);
            Finger(1, PointerPhase::Up, at);
        }
    }
    void Drag(Vec2 from, Vec2 to) {
        Finger(1, PointerPhase::Down, from);
        for (int i = 1; i <= 10; ++i)
            Finger(1, PointerPhase::Move, from + (to - from) * (i / 10.0f));
        Finger(1, PointerPhase::Up, to);
    }

    platform::TemplateCache cache{[this](std::string_view path) { return backend.ReadText(path); }};
};

// A mistyped component, field, path or listener is an error line; a key missing from a
// table shows the key to the player, and a warning.
TEST_F(DemoSceneTest, LoadsCleanlyWithEveryKeyTranslated) {
    for (const char* path : kFiles) EXPECT_NE(cache.Load(path), nullptr) << path;
    Open();
    Tap("Canvas/ViewCard/PopupButton");
    RunFor(1);

    std::set<std::string> keys;
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            for (const auto& item : node.items()) {
                if ((item.key() == "translationName" || item.key() == "argument") &&
                    item.value().is_string() &&
                    item.value().get<std::string>().rfind("Demo_", 0) == 0)
                    keys.insert(item.value().get<std::string>());
                collect(item.value());
            }
        } else if (node.is_array()) {
            for (const auto& element : node) collect(element);
        }
    };
    for (const char* path : kFiles)
        collect(nlohmann::json::parse(backend.ReadText(path).value_or(""), nullptr, false));
    EXPECT_GT(keys.size(), 30u);

    auto* localization = platform::Localization::Find(*world);
    ASSERT_NE(localization, nullptr);
    for (const std::string& language : localization->Languages()) {
        localization->SetLanguage(language);
        for (const std::string& key : keys)
            EXPECT_NE(localization->Translation(key, false), nullptr) << language << ": " << key;
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{});
}

// Buttons and steppers by finger: the counter counts every click, the stepper stops at its
// bounds (0..5, starting at 2) and dims the button that would pass them.
TEST_F(DemoSceneTest, ClicksMoveTheCounterAndTheStepper) {
    struct Case {
        const char* button;
        int taps;
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        {"Canvas/ButtonCard/TapButton", 3, "Canvas/ButtonCard/Count", "3"},
        {"Canvas/StepperCard/Stepper/Plus", 7, "Canvas/StepperCard/Stepper/Value", "5"},
        {"Canvas/StepperCard/Stepper/Minus", 1, "Canvas/StepperCard/Stepper/Value", "4"},
        {"Canvas/StepperCard/Stepper/Minus", 6, "Canvas/StepperCard/Stepper/Value", "0"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.button, c.taps);
        EXPECT_EQ(TextOf(c.label), c.shown);
    }
    EXPECT_FALSE(Object("Canvas/StepperCard/Stepper/Minus")
                     .GetComponent<platform::Button>()
                     ->IsInteractable());
    EXPECT_TRUE(Object("Canvas/StepperCard/Stepper/Plus")
                    .GetComponent<platform::Button>()
                    ->IsInteractable());
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The language buttons change every localized text at once, and the typewriter switch
// decides whether the new story is typed or shown whole.
TEST_F(DemoSceneTest, LanguageButtonsAndTheTypewriterSwitch) {
    Open();
    auto* story =
        Object("Canvas/TypewriterCard/Story").GetComponent<platform::TextAnimationPlayer>();
    ASSERT_NE(story, nullptr);
    RunFor(0.3);
    EXPECT_TRUE(story->IsTyping());
    EXPECT_EQ(story->FullText(), Translated("Demo_TypewriterText"));
    const std::string typed = TextOf("Canvas/TypewriterCard/Story");
    EXPECT_FALSE(typed.empty());
    EXPECT_EQ(story->FullText().rfind(typed, 0), 0u) << typed;

    Tap("Canvas/TypewriterCard/Switch");
    EXPECT_FALSE(story->IsTypewriterOn());
    EXPECT_EQ(TextOf("Canvas/TypewriterCard/Story"), story->FullText());

    Tap("Canvas/Chinese");
    EXPECT_EQ(platform::Localization::Find(*world)->CurrentLanguage(), "Chinese");
    const std::string chinese = Translated("Demo_TypewriterText");
    EXPECT_NE(chinese, typed);
    EXPECT_EQ(TextOf("Canvas/TypewriterCard/Story"), chinese);  // whole at once: switch is off
    int localized = 0;
    for (auto* text : world->FindObjectsOfType<platform::LocalizedText>()) {
        SCOPED_TRACE(text->gameObject().Path());
        EXPECT_EQ(text->AppliedText(), Translated(text->TranslationName().c_str()));
        ++localized;
    }
    EXPECT_GT(localized, 25);

    Tap("Canvas/TypewriterCard/Switch");
    Tap("Canvas/English");
    Step();
    EXPECT_TRUE(story->IsTyping());
    EXPECT_LT(TextOf("Canvas/TypewriterCard/Story").size(),
              Translated("Demo_TypewriterText").size());
}

// The apple dropped on the basket says so and glides home; dropped elsewhere it glides home
// and says nothing.
TEST_F(DemoSceneTest, TheAppleIsDroppedAndComesBack) {
    Open();
    const Vec2 home = CentreOf("Canvas/DragCard/Apple");
    const Vec2 elsewhere = CentreOf("Canvas/DialCard/Caption");
    const std::string hint = TextOf("Canvas/DragCard/Caption");

    Drag(home, elsewhere);
    EXPECT_EQ(TextOf("Canvas/DragCard/Caption"), hint);
    RunFor(1);
    EXPECT_LT((CentreOf("Canvas/DragCard/Apple") - home).Length(), 1.0f);

    Drag(home, CentreOf("Canvas/DragCard/Basket"));
    EXPECT_EQ(TextOf("Canvas/DragCard/Caption"), Translated("Demo_DragDone"));
    EXPECT_GT((CentreOf("Canvas/DragCard/Apple") - home).Length(), 100.0f);
    RunFor(1);
    EXPECT_LT((CentreOf("Canvas/DragCard/Apple") - home).Length(), 1.0f);
}

// A press on the hold button asks to keep holding; only after the hold time does it say held,
// and a quick tap never does.
TEST_F(DemoSceneTest, TheHoldButtonWaitsForTheHoldTime) {
    Open();
    const Vec2 at = CentreOf("Canvas/HoldCard/HoldButton");
    Tap("Canvas/HoldCard/HoldButton");
    RunFor(1.5);
    EXPECT_EQ(TextOf("Canvas/HoldCard/Caption"), Translated("Demo_HoldKeep"));

    Finger(2, PointerPhase::Down, at);
    RunFor(0.6);
    EXPECT_EQ(TextOf("Canvas/HoldCard/Caption"), Translated("Demo_HoldKeep"));
    RunFor(0.3);
    EXPECT_EQ(TextOf("Canvas/HoldCard/Caption"), Translated("Demo_HoldDone"));
    Finger(2, PointerPhase::Up, at);
}

// The panel button slides the panel in and its close button out; the popup button opens
// the popup by name; a quarter turn of a finger around the dial turns it a quarter.
TEST_F(DemoSceneTest, PanelPopupAndDial) {
    Open();
    auto* sheet = world->FindObjectOfType<platform::View>(true);
    for (auto* view : world->FindObjectsOfType<platform::View>(true))
        if (view->gameObject().name() == "Sheet") sheet = view;
    ASSERT_EQ(sheet->gameObject().name(), "Sheet");
    EXPECT_EQ(sheet->state(), platform::ViewState::Hidden);
    Tap("Canvas/ViewCard/PanelButton");
    EXPECT_EQ(sheet->state(), platform::ViewState::Showing);
    RunFor(0.6);
    EXPECT_EQ(sheet->state(), platform::ViewState::Visible);
    Tap("Canvas/Sheet/CloseButton");
    RunFor(0.6);
    EXPECT_EQ(sheet->state(), platform::ViewState::Hidden);

    Tap("Canvas/ViewCard/PopupButton");
    auto* popups = platform::Popups::Find(*world);
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(popups->IsShowing("DemoPopup"));

    RunFor(1);
    popups->HideAll();
    RunFor(1);
    auto* dial = Object("Canvas/DialCard/Dial").GetComponent<platform::Dial>();
    ASSERT_NE(dial, nullptr);
    const Vec2 centre = CentreOf("Canvas/DialCard/Dial");
    const float radius = 70;
    Finger(4, PointerPhase::Down, centre + Vec2{radius, 0});
    for (int i = 1; i <= 9; ++i) {
        const float a = 0.5f * 3.14159265f * i / 9;
        Finger(4, PointerPhase::Move, centre + Vec2{radius * std::cos(a), radius * std::sin(a)});
    }
    Finger(4, PointerPhase::Up, centre + Vec2{0, radius});
    EXPECT_NEAR(dial->Angle(), 90, 1);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
