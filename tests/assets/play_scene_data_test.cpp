// The play scene and its templates as the game ships them: assets/Scenes/1_Play.json and
// assets/Prefabs/. Loaded through the data layer with the program's own registrations, and
// played with fingers the way a player plays them.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/i18n/localization.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

using platform::GameObject;
using platform::LogLevel;
using platform::Vec2;

namespace {

// The files the play scene names besides its level templates, which come from its register.
const char* const kSceneFiles[] = {
    "Scenes/1_Play.json",
    "Prefabs/Marks/CorrectMark.json",
    "Prefabs/Marks/WrongMark.json",
    "Prefabs/Popups/ErrorPopup.json",
};

struct RegisteredLevel {
    int number = 0;
    std::string prefab;
};

class PlaySceneDataTest : public PlaySceneFixture {
  protected:
    // The entries of the play scene's LevelPrefabRegister, in their order.
    std::vector<RegisteredLevel> Register() {
        std::vector<RegisteredLevel> levels;
        const nlohmann::json scene = ReadJson("Scenes/1_Play.json");
        if (!scene.is_object()) return levels;
        for (const auto& root : scene["objects"])
            for (const auto& component : root.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "LevelPrefabRegister")
                    for (const auto& entry : component["fields"]["levelPrefabs"])
                        levels.push_back(
                            {entry.value("levelNumber", 0), entry.value("prefab", "")});
        return levels;
    }
    // The scene's files and every registered template.
    std::vector<std::string> Files() {
        std::vector<std::string> files(std::begin(kSceneFiles), std::end(kSceneFiles));
        for (const RegisteredLevel& level : Register()) files.push_back(level.prefab);
        return files;
    }
};

// Levels 1 to N in order, each from its own template, and the closing page right after the
// last riddle: a gap or a stray entry would open the wrong level or none.
TEST_F(PlaySceneDataTest, TheRegisterCountsFromOneWithoutGapsAndEndsOnTheClosingPage) {
    const std::vector<RegisteredLevel> levels = Register();
    ASSERT_GE(levels.size(), 2u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(levels[i].number, number);
        const std::string expected =
            i + 1 == levels.size() ? "Prefabs/Levels/LevelContinue.json"
                                   : "Prefabs/Levels/Level" + std::to_string(number) + ".json";
        EXPECT_EQ(levels[i].prefab, expected);
    }
}

// A mistyped component, field, path, listener or template path is an error line.
TEST_F(PlaySceneDataTest, EveryFileLoadsWithoutErrors) {
    for (const std::string& path : Files()) {
        SCOPED_TRACE(path);
        EXPECT_NE(cache.Load(path), nullptr);
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Every key the files show, and the four texts of every registered level, is translated in
// every language the game offers: a missing one would show its key to the player.
TEST_F(PlaySceneDataTest, EveryKeyIsTranslatedInEveryLanguage) {
    std::set<std::string> keys;
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            for (const auto& item : node.items()) {
                const nlohmann::json& value = item.value();
                if (item.key() == "translationName" && value.is_string() &&
                    !value.get<std::string>().empty())
                    keys.insert(value.get<std::string>());
                collect(value);
            }
        } else if (node.is_array()) {
            for (const auto& element : node) collect(element);
        }
    };
    for (const std::string& path : Files()) {
        const nlohmann::json file = ReadJson(path.c_str());
        ASSERT_FALSE(file.is_discarded() || file.is_null()) << path;
        collect(file);
    }
    for (const RegisteredLevel& level : Register())
        for (const char* prefix : {"Title_", "Hint1_", "Hint2_", "Summary_"})
            keys.insert(prefix + std::to_string(level.number));

    auto* localization =
        world->CreateObject("Localization")->AddComponent<platform::Localization>();
    ASSERT_GE(localization->Languages().size(), 2u);
    for (const std::string& language : localization->Languages()) {
        localization->SetLanguage(language);
        for (const std::string& key : keys)
            EXPECT_NE(localization->Translation(key, false), nullptr) << language << ": " << key;
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// The riddle's title types itself in, a letter at a time, each time a level's texts are set;
// motion riddles read and switch this mode.
TEST_F(PlaySceneDataTest, TheRiddleTitleTypesItsTextLetterByLetter) {
    StartPlaying("en");
    const GameObject* title = ObjectAt("Canvas/PlayView/TitleBar/TitleText");
    ASSERT_NE(title, nullptr);
    const auto* player = title->GetComponent<platform::TextAnimationPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsTypewriterOn());

    const std::string expected = ReadJson("Localization/Play_English.json").value("Title_2", "");
    ASSERT_FALSE(expected.empty());
    UIManager::Instance()->SetUIText(2);
    Step();
    const std::string& shown = title->GetComponent<platform::Text>()->text;
    EXPECT_EQ(player->FullText(), expected);
    EXPECT_TRUE(player->IsTyping());
    EXPECT_LT(shown.size(), player->FullText().size());
    EXPECT_EQ(player->FullText().compare(0, shown.size(), shown), 0) << shown;
    RunFor(3.0);
    EXPECT_EQ(shown, expected);
}

// The riddle: the box is empty and nothing in the room can go in, except the title itself.
// Dropping it in passes the level; the success view opens and its next button leads to level 2.
TEST_F(PlaySceneDataTest, DraggingTheTitleIntoTheBoxSolvesLevelOne) {
    StartPlaying("zh-CN");
    EXPECT_EQ(StateOf("Canvas/PlayView"), platform::ViewState::Visible);
    EXPECT_EQ(world->Find("Level1/TitleEN"), nullptr);  // one title, in the player's language
    const auto title = CentreOf("Level1/TitleCN");
    const auto box = CentreOf("Level1/Box");
    ASSERT_TRUE(title && box);

    Drag(*title, *box);
    EXPECT_TRUE(log.Contains("Touch!!!!!!"));
    ASSERT_NE(world->Find("Level1/CorrectMark"), nullptr);
    EXPECT_EQ(world->Find("Level1/WrongMark"), nullptr);
    RunFor(1.2);  // the mark grows, then the success view animates in
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(StateOf("Canvas/PlayView"), platform::ViewState::Hidden);
    EXPECT_EQ(Data::LevelIndex(), 2);

    ASSERT_TRUE(Tap("Canvas/SuccessView/Card/NextButton"));
    RunFor(1.0);
    EXPECT_EQ(StateOf("Canvas/PlayView"), platform::ViewState::Visible);
    EXPECT_NE(world->Find("Canvas/PlayView/LevelArea/Level/Level2"), nullptr);
    EXPECT_EQ(world->Find("Level1"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// After the last riddle comes the closing page, with no riddle and no title.
// The success card after every riddle: its big bold heading on the card and its button's
// label on the button read with at least the 3 to 1 that large bold text needs.
TEST_F(PlaySceneDataTest, TheSuccessCardsWordsReadClearly) {
    ASSERT_TRUE(world->LoadScene("1_Play"));
    const struct {
        const char* words;
        const char* under;
    } cases[] = {
        {"Canvas/SuccessView/Card/Heading", "Canvas/SuccessView/Card"},
        {"Canvas/SuccessView/Card/NextButton/Label", "Canvas/SuccessView/Card/NextButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const platform::GameObject* words = ObjectAt(c.words);
        const platform::GameObject* under = ObjectAt(c.under);
        ASSERT_NE(words, nullptr);
        ASSERT_NE(under, nullptr);
        const auto* text = words->GetComponent<platform::Text>();
        const auto* fill = under->GetComponent<platform::Image>();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(text->bold);
        EXPECT_GE(ContrastRatio(text->color, fill->color), 3.0);
    }
}

TEST_F(PlaySceneDataTest, TheClosingPageAfterTheLastRiddleHasNoTitle) {
    const std::vector<RegisteredLevel> levels = Register();
    ASSERT_FALSE(levels.empty());
    StartPlaying("en", levels.back().number);
    EXPECT_NE(world->Find("Canvas/PlayView/LevelArea/Level/LevelContinue"), nullptr);
    EXPECT_EQ(world->Find("Canvas/PlayView/TitleBar"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Let go anywhere else, the title glides home and a wrong mark appears, punches, fades out
// and switches itself off; nothing is passed.
TEST_F(PlaySceneDataTest, DroppingTheTitleBesideTheBoxIsWrongAndTheMarkGoesAway) {
    StartPlaying("en");
    const auto title = CentreOf("Level1/TitleEN");
    const auto box = CentreOf("Level1/Box");
    ASSERT_TRUE(title && box);

    const Vec2 beside{box->x, box->y - 520};  // on the floor, clear of the box
    Drag(*title, beside);
    RunFor(0.4);
    ASSERT_NE(world->Find("Level1/WrongMark"), nullptr);
    EXPECT_EQ(world->Find("Level1/CorrectMark"), nullptr);
    RunFor(1.5);
    EXPECT_EQ(world->Find("Level1/WrongMark"), nullptr);
    const auto home = CentreOf("Level1/TitleEN");
    ASSERT_TRUE(home);
    EXPECT_NEAR(home->y, title->y, 2.0f);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Hidden);
    EXPECT_EQ(Data::LevelIndex(), 1);
}

// The shown controls around the level do what they say: the settings button opens the
// settings, whose privacy link opens the policy page and whose close button closes it; the
// home button goes back to the home view.
TEST_F(PlaySceneDataTest, SettingsAndHomeButtonsWork) {
    StartPlaying("en");
    ASSERT_TRUE(Tap("Canvas/TopBar/SettingsButton"));
    RunFor(0.5);
    EXPECT_EQ(StateOf("Canvas/SettingsView"), platform::ViewState::Visible);
    ASSERT_TRUE(Tap("Canvas/SettingsView/Panel/PrivacyButton"));
    EXPECT_EQ(backend.openedUrls().size(), 1u);
    ASSERT_TRUE(Tap("Canvas/SettingsView/Panel/CloseButton"));
    RunFor(0.5);
    EXPECT_EQ(StateOf("Canvas/SettingsView"), platform::ViewState::Hidden);

    ASSERT_TRUE(Tap("Canvas/BottomBar/HomeButton"));
    RunFor(1.0);
    EXPECT_EQ(StateOf("Canvas/HomeView"), platform::ViewState::Visible);
    EXPECT_EQ(StateOf("Canvas/PlayView"), platform::ViewState::Hidden);
    EXPECT_EQ(world->Find("Canvas/BottomBar/HomeButton"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
