/*
 * Checks how the localization service picks a language, remembers a choice, translates keys with
 * tokens, and copes with missing or damaged data. The service is a component on a tagged object,
 * and LocalizedText components look it up through that tag, so most cases start the service before
 * they make labels. Changes are pushed to active labels within the call, while inactive ones catch
 * up on activation. The last test builds its own world over files held in memory, because it needs
 * broken tables instead of the game's.
 */
#include "platform/i18n/localization.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/headless_backend.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/world_fixture.hpp"

using platform::Localization;
using platform::LocalizedText;
using platform::LogLevel;

namespace {

// The device's language for one test; none again afterwards.
class DeviceLanguage {
  public:
    // Must be created before the service starts, because the language is chosen at that point; the
    // destructor resets it so that no later test inherits it.
    explicit DeviceLanguage(std::string tag) { platform::SetDeviceLanguage(std::move(tag)); }
    ~DeviceLanguage() { platform::SetDeviceLanguage(""); }
};

class LocalizationTest : public WorldFixture {
  protected:
    // A start of the game: the service object as a scene has it, with the game's tables.
    Localization* StartService() {
        // Removes the service of the previous start, so that a lookup by tag cannot find the old
        // one. Pointers returned by earlier calls are no longer valid after this.
        if (serviceObject) world->Destroy(serviceObject);
        serviceObject = world->CreateObject("LocalizationUI");
        serviceObject->SetTag(std::string(Localization::ServiceTag));
        return serviceObject->AddComponent<Localization>();
    }
    platform::Text* Label(const char* name, const char* key) {
        platform::GameObject* object = world->CreateObject(name);
        auto* label = object->AddComponent<platform::Text>();
        // SetTranslationName writes the translation into the Text at once, so callers can check
        // the label without running a frame.
        object->AddComponent<LocalizedText>()->SetTranslationName(key);
        return label;
    }

    platform::GameObject* serviceObject = nullptr;
};

TEST_F(LocalizationTest, TheDeviceLanguageChoosesTheFirstLanguage) {
    // Only the leading language part counts, whether "-" or "_" follows it and in either case:
    // "zh_Hant_TW" and "ZH" both give Chinese. A language without a table, such as "fr-FR", falls
    // back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-CN", "Chinese"}, {"zh_Hant_TW", "Chinese"}, {"ZH", "Chinese"}, {"en-US", "English"},
        {"en", "English"},    {"fr-FR", "English"},      {"", "English"},
    };
    for (const auto& [tag, expected] : cases) {
        DeviceLanguage device(tag);
        EXPECT_EQ(StartService()->CurrentLanguage(), expected) << tag;
    }
    EXPECT_FALSE(platform::Preferences().HasKey(Localization::LanguageKey))
        << "following the device is not a choice of the player's";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, TheStoredChoiceWinsOverTheDeviceLater) {
    DeviceLanguage device("zh-CN");
    Localization* first = StartService();
    ASSERT_EQ(first->CurrentLanguage(), "Chinese");
    // An explicit choice is stored right away, unlike the language taken from the device.
    first->SetLanguage("English");
    EXPECT_EQ(platform::Preferences().GetString(Localization::LanguageKey), "English");

    EXPECT_EQ(StartService()->CurrentLanguage(), "English") << "the next start keeps the choice";

    // A stored language the game no longer offers falls back to the device, with a warning.
    platform::Preferences().SetString(Localization::LanguageKey, "Klingon");
    EXPECT_EQ(StartService()->CurrentLanguage(), "Chinese");
    EXPECT_TRUE(log.Contains("Klingon"));

    // This start meets the stored "Klingon" again, so the log is cleared afterwards to make the
    // count below cover the refused call alone.
    Localization* service = StartService();
    log.Clear();
    service->SetLanguage("Klingon");  // unknown: refused, nothing stored
    EXPECT_EQ(service->CurrentLanguage(), "Chinese");
    // Still the value written by the test: neither the fallback at the start nor the refused call
    // overwrites the stored entry.
    EXPECT_EQ(platform::Preferences().GetString(Localization::LanguageKey), "Klingon");
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(service->Languages(), (std::vector<std::string>{"Chinese", "English"}));
}

TEST_F(LocalizationTest, ALanguageChangeUpdatesEveryTextOnScreenAtOnceWithItsTokens) {
    DeviceLanguage device("en-US");
    Localization* service = StartService();
    platform::GameObject* tokenObject = world->CreateObject("LvToken");
    // The object is switched off while the component is added and its fields are filled, so the
    // token first becomes active with its final name and value.
    tokenObject->SetActive(false);
    auto* lvToken = tokenObject->AddComponent<platform::LocalizationToken>();
    lvToken->tokenName = "lvToken";
    lvToken->value = "3";
    tokenObject->SetActive(true);

    platform::Text* play = Label("PlayLabel", "Play");
    platform::Text* level = Label("LevelLabel", "Level");
    platform::Text* own = Label("OwnLevel", "Level");
    // Set on this one label, so it keeps 7 through the language change and through later changes
    // of the global token.
    own->gameObject().GetComponent<LocalizedText>()->SetToken("lvToken", "7");
    platform::Text* hidden = Label("Hidden", "Settings");
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(level->text, "Level 3");
    EXPECT_EQ(own->text, "Level 7") << "a text's own token wins over the global one";

    service->SetLanguage("Chinese");  // no frame needed
    EXPECT_EQ(play->text, "开始游戏");
    EXPECT_EQ(level->text, "第3关");
    EXPECT_EQ(own->text, "第7关");
    EXPECT_EQ(hidden->text, "Settings") << "inactive texts catch up when shown";

    // The new value goes straight to labels that use the global token, and direct lookups through
    // the service see it as well.
    lvToken->SetValue("12");
    EXPECT_EQ(level->text, "第12关");
    EXPECT_EQ(own->text, "第7关");
    EXPECT_EQ(service->Get("Level"), "第12关");

    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->text, "设置");

    // A text taken off the screen and put back shows the value set meanwhile.
    level->gameObject().SetActive(false);
    // The token can also be set on the service itself. level is inactive here, so it keeps showing
    // 12 until it is activated again.
    service->SetToken("lvToken", "13");
    EXPECT_EQ(level->text, "第12关");
    level->gameObject().SetActive(true);
    EXPECT_EQ(level->text, "第13关");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyWithOneWarningPerKeyAndLanguage) {
    DeviceLanguage device("en-US");
    Localization* service = StartService();
    EXPECT_EQ(service->Get("Title_99"), "Title_99");
    EXPECT_EQ(service->Get("Title_99"), "Title_99");
    platform::Text* title = Label("Title", "Title_99");
    EXPECT_EQ(title->text, "Title_99");
    // Three misses so far, two direct lookups and one from the label, but a single warning, which
    // names both the key and the language.
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts()[0].find("\"Title_99\""), std::string::npos);
    EXPECT_NE(log.Texts()[0].find("English"), std::string::npos);

    service->SetLanguage("Chinese");
    EXPECT_EQ(title->text, "Title_99");
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u) << "missing in Chinese too: said once more";
}

TEST_F(LocalizationTest, ATypedTitleIsTypedAgainInTheNewLanguage) {
    DeviceLanguage device("en-US");
    Localization* service = StartService();
    platform::GameObject* object = world->CreateObject("TitleText");
    auto* label = object->AddComponent<platform::Text>();
    auto* player = object->AddComponent<platform::TextAnimationPlayer>();
    auto* text = object->AddComponent<LocalizedText>();
    text->SetTranslationName("Next");
    // Typing shows the first letter at once, without a frame, while FullText already holds the
    // whole string.
    EXPECT_EQ(label->text, "N");
    EXPECT_EQ(player->FullText(), "Next");
    RunFor(1);
    EXPECT_EQ(label->text, "Next");

    service->SetLanguage("Chinese");
    EXPECT_EQ(label->text, "下") << "types the translation from its first letter";
    EXPECT_EQ(player->FullText(), "下一关");
    // Activation applies the translation again. It equals the player's full text, so typing does
    // not start over, and the label goes from its first letter to the whole string with no frame
    // in between.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->text, "下一关") << "showing the same text again does not retype it";
}

TEST_F(LocalizationTest, WithoutAServiceTextsStayAsTheyAreWithOneWarning) {
    platform::GameObject* object = world->CreateObject("Lonely");
    auto* label = object->AddComponent<platform::Text>();
    label->SetText("as designed");
    auto* text = object->AddComponent<LocalizedText>();
    // Both this call and the explicit update below look for the service and fail, yet only one
    // warning is logged. The text is left alone and not replaced by the key, as it would be for a
    // key missing from a running service.
    text->SetTranslationName("Play");
    text->UpdateLocalization();
    EXPECT_EQ(label->text, "as designed");
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("Localization_UI"));
}

// Starts a service in a world of the caller's choosing and, unlike StartService, leaves earlier
// services in place. The language list is read when the service starts, so files have to be set
// before this call.
Localization* ServiceIn(platform::World& world) {
    platform::GameObject* object = world.CreateObject("LocalizationUI");
    object->SetTag(std::string(Localization::ServiceTag));
    return object->AddComponent<Localization>();
}

TEST(LocalizationDataTest, DamagedFilesAreNamedAndTheRestStillWorks) {
    // Declared first so that messages from all the later objects are captured. The preferences are
    // held in memory as well, which keeps the SetLanguage call below from touching stored ones.
    platform::LogCapture log;
    platform::ScopedMemoryPreferences prefs;
    platform::HeadlessBackend backend{""};  // files from memory only
    // The entry at index 1 has no name and is skipped with an error, while its neighbours stay
    // usable. Chinese points to a table that does not exist.
    backend.SetFile("Localization/languages.json", R"({"languages": [
        {"name": "English", "codes": ["en"], "tables": ["English.json", "Extra.json"]},
        {"codes": ["xx"]},
        {"name": "Chinese", "codes": ["zh"], "tables": ["Missing.json"]}]})");
    backend.SetFile("Localization/English.json", R"({"Play": "Play", "Coins": 25})");
    backend.SetFile("Localization/Extra.json", "{\n  \"Skip\": \"Skip\"\n  \"Next\": \"Next\"\n}");
    // Declared after the backend, so it is destroyed first and its pointer to the backend stays
    // valid throughout its life.
    platform::World world(&backend);

    Localization* service = ServiceIn(world);
    EXPECT_EQ(service->Languages(), (std::vector<std::string>{"English", "Chinese"}));
    EXPECT_EQ(service->CurrentLanguage(), "English");
    EXPECT_EQ(service->Get("Play"), "Play");
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    // One error each for the nameless language, the number given as the text of "Coins", and the
    // malformed table. Missing.json is not among them, since a language's tables are read only
    // when it is selected.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("languages[1]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("English.json: the text of \"Coins\""), std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("Extra.json: malformed JSON"), std::string::npos) << errors[2];
    EXPECT_NE(errors[2].find("line 3"), std::string::npos) << errors[2];

    // The missing table is reported now. Chinese is left without texts, so the key itself comes
    // back.
    service->SetLanguage("Chinese");
    EXPECT_EQ(service->Get("Play"), "Play");
    EXPECT_NE(log.Texts(LogLevel::Error).back().find("Missing.json: not found"), std::string::npos);

    // The array is cut off, so the list cannot be parsed at all: the second service starts with no
    // language but still answers lookups.
    backend.SetFile("Localization/languages.json", "[1, 2");
    Localization* broken = ServiceIn(world);
    EXPECT_EQ(broken->CurrentLanguage(), "");
    EXPECT_EQ(broken->Get("Play"), "Play") << "every key translates to itself";
    EXPECT_TRUE(log.Contains("languages.json: malformed JSON"));
}

}  // namespace
