/*
 * Loads a screen written as JSON and checks that translation, tokens, typed text and button calls
 * work together with no code to wire them. The fixture registers the component types, serves the
 * scene from memory and loads it; the test then reads the labels, presses the button and reads
 * them again. No frame is stepped, so each change has to reach the labels during the call that
 * causes it.
 */
#include "platform/i18n/i18n_components.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/template_cache.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/text/text_components.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_components.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

// A play screen as data: the service, a level label with its token, a typed title, and a
// button that switches the language.
constexpr const char* Scene = R"({
  "objects": [
    { "name": "Localization", "tag": "Localization_UI",
      "components": [ { "type": "Localization" } ] },
    { "name": "LvToken",
      "components": [ { "type": "LocalizationToken",
                        "fields": { "tokenName": "lvToken", "value": "4" } } ] },
    { "name": "LevelLabel",
      "components": [ { "type": "Text" },
                      { "type": "LocalizedText", "fields": { "translationName": "Level" } } ] },
    { "name": "Title",
      "components": [ { "type": "Text" },
                      { "type": "TextAnimationPlayer",
                        "fields": { "lettersPerSecond": 20, "typewriter": false } },
                      { "type": "LocalizedText", "fields": { "translationName": "Hint" } } ] },
    { "name": "ChineseButton",
      "components": [ { "type": "Button", "fields": { "onClick": [
          { "target": "Localization", "component": "Localization", "method": "SetLanguage",
            "argument": "Chinese" },
          { "target": "Title", "component": "TextAnimationPlayer", "method": "SetTypewriter",
            "argument": true },
          { "target": "LvToken", "component": "LocalizationToken", "method": "SetValue",
            "argument": "5" } ] } } ] }
  ]
})";

class I18nComponentsTest : public WorldFixture {
  protected:
    void SetUp() override {
        // The order matters: the device language must be set before the scene's Localization
        // component starts and picks its language, and the types must be registered before the
        // load looks up their names in the JSON.
        platform::SetDeviceLanguage("en-GB");
        platform::RegisterUiComponents();
        platform::RegisterTextComponents();
        platform::RegisterI18nComponents();
        world->SetSceneSource(cache.MakeSceneSource());
        ASSERT_TRUE(world->LoadScene("Play"));
    }
    void TearDown() override {
        platform::SetDeviceLanguage("");
        // Compares the texts themselves, not just their number, so that a failure prints the
        // unexpected log lines. This also holds the scene data to loading without a warning.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{});
    }
    template <class T>
    T* Get(const char* name) {
        // Gives null both for a missing object and for a missing component, so a test can assert
        // on the result before using it.
        platform::GameObject* object = world->Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Stands in for the file system: the scene name "Play" is looked up as "Scenes/Play.json", and
    // other paths count as not found.
    platform::TemplateCache cache{[](std::string_view path) -> std::optional<std::string> {
        if (path == "Scenes/Play.json") return std::string(Scene);
        return std::nullopt;
    }};
};

TEST_F(I18nComponentsTest, AScreenInDataIsLocalizedAndSwitchedByAButton) {
    auto* level = Get<platform::Text>("LevelLabel");
    auto* title = Get<platform::Text>("Title");
    ASSERT_TRUE(level && title);
    EXPECT_EQ(level->text, "Level 4") << "the token of the scene counts though it woke first";
    EXPECT_EQ(title->text, "Hint");

    // Runs the three calls in the order of the data. SetLanguage fills the labels in Chinese with
    // the token still at 4, SetTypewriter then affects only later texts, so the title stays whole,
    // and SetValue turns the level label into the one for 5.
    Get<platform::Button>("ChineseButton")->onClick.Invoke();
    EXPECT_EQ(Get<platform::Localization>("Localization")->CurrentLanguage(), "Chinese");
    EXPECT_EQ(level->text, "第5关");
    EXPECT_EQ(title->text, "提示") << "the language changed before the typewriter went on";
    // The speed given in the scene's fields survives both the language change and the switch to
    // typing.
    EXPECT_EQ(Get<platform::TextAnimationPlayer>("Title")->lettersPerSecond, 20);
}

}  // namespace
