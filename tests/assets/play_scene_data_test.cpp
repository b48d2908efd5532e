// The play scene and its templates as the game ships them: assets/Scenes/1_Play.json and
// assets/Prefabs/. Loaded through the data layer with the program's own registrations, and
// played with fingers the way a player plays them.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/component_registration.hpp"
#include "core/data.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/world_fixture.hpp"

using platform::GameObject;
using platform::LogLevel;
using platform::PointerPhase;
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

class PlaySceneDataTest : public WorldFixture {
  protected:
    PlaySceneDataTest() {
        RegisterAllComponents();
        world->SetSceneSource(cache.MakeSceneSource());
    }
    ~PlaySceneDataTest() override { platform::SetDeviceLanguage(""); }

    nlohmann::json ReadJson(const char* path) {
        const std::optional<std::string> text = backend.ReadText(path);
        if (!text) return nullptr;
        return nlohmann::json::parse(*text, nullptr, false);
    }

    // Starts the play scene in `language` and presses play; the level is on screen and its
    // title shown once the mode switch and the title's delay are over.
    void StartPlaying(const char* language) {
        platform::SetDeviceLanguage(language);
        ASSERT_TRUE(world->LoadScene("1_Play"));
        Step();
        ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
        RunFor(2.6);
    }

    static std::optional<platform::Rect> BoundsOf(const GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto bounds = object.ComponentAt(i)->WorldBounds()) return bounds;
        return std::nullopt;
    }
    std::optional<Vec2> CentreOf(std::string_view name) const {
        const GameObject* object = world->Find(name);
        if (!object) return std::nullopt;
        const auto bounds = BoundsOf(*object);
        if (!bounds) return std::nullopt;
        return bounds->Center();
    }
    void Finger(PointerPhase phase, Vec2 worldPoint) {
        const platform::Vec3 screen =
            world->camera().WorldToScreenPoint(platform::Vec3(worldPoint));
        world->input().PushPointer({3, phase, screen.xy()});
        Step();
    }
    bool Tap(std::string_view name) {
        const auto centre = CentreOf(name);
        if (!centre) return false;
        Finger(PointerPhase::Down, *centre);
        Finger(PointerPhase::Up, *centre);
        return true;
    }
    // A finger pressed on `from`, moved in small steps to `to` and lifted there.
    void Drag(Vec2 from, Vec2 to) {
        Finger(PointerPhase::Down, from);
        for (int i = 1; i <= 12; ++i) Finger(PointerPhase::Move, from + (to - from) * (i / 12.0f));
        Finger(PointerPhase::Up, to);
    }
    // The state of the view at exactly `path`, inactive or not; none without one.
    std::optional<platform::ViewState> StateOf(std::string_view path) const {
        const GameObject* object = nullptr;
        world->VisitObjects([&](GameObject* o) {
            if (o->Path() == path) object = o;
            return object == nullptr;
        });
        const platform::View* view = object ? object->GetComponent<platform::View>() : nullptr;
        if (!view) return std::nullopt;
        return view->state();
    }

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

    platform::TemplateCache cache{[this](std::string_view path) { return backend.ReadText(path); }};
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

// The riddle: the box is empty and nothing in the room can go in, except the title itself.
// Dropping it in passes the level; the success view opens and its next button leads to the
// closing page, which has no title.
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
    EXPECT_NE(world->Find("Canvas/PlayView/LevelArea/Level/LevelContinue"), nullptr);
    EXPECT_EQ(world->Find("Level1"), nullptr);
    EXPECT_EQ(world->Find("Canvas/PlayView/TitleBar"), nullptr);  // the page hides the title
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
