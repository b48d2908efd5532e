// The README's "Adding a level", followed once, start to end, with a throwaway level: its
// class, its registration, its template (tests/levels/fixtures/LevelN.json), its register
// entry and its texts, each done the way the README says. The shipped files are not touched:
// the changed register and text tables are served from memory. Then the play scene loads the
// new level and a player solves it.
#include <fstream>
#include <sstream>
#include <string>

#include "levels/level_base.hpp"
#include "platform/data/registry.hpp"
#include "platform/engine/log.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/play_scene_fixture.hpp"

namespace {

using platform::GameObject;
using platform::Registry;
using platform::ViewState;

// Step 1: a level that watches its own input. Ringing the bell is the answer; the verdict
// comes a moment later, through a delayed call that does nothing once the level is gone.
class ThrowawayLevel : public LevelBase {
    PLATFORM_COMPONENT(ThrowawayLevel, LevelBase)
  public:
    platform::Ref<GameObject> answer;

    // Bound by the template to the bell's click.
    void Ring() { platform::Invoke(this, 0.3f, &ThrowawayLevel::CheckWinCondition); }
    void CheckWinCondition() override { OnCorrectAnswer(answer.get()); }
};

std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(GAME_TESTS_DIR) + "/levels/fixtures/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every "LevelN" in `text` named for level `number`.
std::string Numbered(std::string text, int number) {
    const std::string name = "Level" + std::to_string(number);
    for (std::size_t at = text.find("LevelN"); at != std::string::npos;
         at = text.find("LevelN", at + name.size()))
        text.replace(at, 6, name);
    return text;
}

struct Language {
    const char* code;
    const char* table;
    const char* title;
    const char* summary;
};

class AddingALevelTest : public PlaySceneFixture, public testing::WithParamInterface<Language> {
  protected:
    // The entries of the register as shipped, in their order.
    nlohmann::json& RegisterIn(nlohmann::json& scene) {
        for (auto& root : scene["objects"])
            for (auto& component : root["components"])
                if (component.value("type", "") == "LevelPrefabRegister")
                    return component["fields"]["levelPrefabs"];
        static nlohmann::json none = nlohmann::json::array();
        return none;
    }

    // Does steps 2 to 5 for a new level after the last riddle; false when that cannot be.
    bool AddLevel() {
        nlohmann::json scene = ReadJson("Scenes/1_Play.json");
        nlohmann::json& levels = RegisterIn(scene);
        if (levels.empty()) return false;
        // The closing page's number is the new level's.
        number = levels.back().value("levelNumber", 0);
        name = "Level" + std::to_string(number);
        // A real level of that number, not listed yet, would be the one to load.
        if (const auto* found = Registry::Find(name);
            found && found != Registry::Find<ThrowawayLevel>())
            return false;

        // Step 2.
        Registry::Component<ThrowawayLevel>(name.c_str())
            .Base<LevelBase>()
            .Field("answer", &ThrowawayLevel::answer)
            .Method("Ring", &ThrowawayLevel::Ring);
        // Step 3.
        const std::string prefab = "Prefabs/Levels/" + name + ".json";
        backend.SetFile(prefab, Numbered(ReadFixture("LevelN.json"), number));
        // Step 4: the entry before the closing page, which moves on by one.
        levels.back()["levelNumber"] = number + 1;
        levels.insert(levels.end() - 1,
                      nlohmann::json::object({{"levelNumber", number}, {"prefab", prefab}}));
        backend.SetFile("Scenes/1_Play.json", scene.dump());
        // Step 5.
        for (const Language& language : Languages()) {
            const std::string path = std::string("Localization/") + language.table;
            nlohmann::json texts = ReadJson(path.c_str());
            const std::string n = std::to_string(number);
            texts["Title_" + n] = language.title;
            texts["Hint1_" + n] = "Listen.";
            texts["Hint2_" + n] = "Ring the bell.";
            texts["Summary_" + n] = language.summary;
            backend.SetFile(path, texts.dump());
        }
        return true;
    }

    static std::vector<Language> Languages();

    int number = 0;
    std::string name;
};

const Language kLanguages[] = {
    {"en", "Play_English.json", "Ring it", "It was only a bell."},
    {"zh", "Play_Chinese.json", "摇铃", "原来只是一个铃铛。"},
};

std::vector<Language> AddingALevelTest::Languages() {
    return {std::begin(kLanguages), std::end(kLanguages)};
}

// The texts on screen, inactive ones too, that read `text`.
int TextsReading(platform::World& world, const std::string& text) {
    int count = 0;
    world.VisitObjects([&](GameObject* object) {
        if (const auto* label = object->GetComponent<platform::Text>())
            if (label->text == text) ++count;
        return true;
    });
    return count;
}

TEST_P(AddingALevelTest, TheReadmeStepsAddALevelThatLoadsAndPlaysBeforeTheClosingPage) {
    const Language language = GetParam();
    ASSERT_TRUE(AddLevel());

    StartPlaying(language.code, number);
    RunFor(1.5);  // the title types itself in
    ASSERT_NE(world->Find(name + "/Bell"), nullptr) << testing::PrintToString(log.Texts());
    EXPECT_EQ(StateOf("Canvas/PlayView"), ViewState::Visible);
    EXPECT_EQ(TextsReading(*world, language.title), 1);

    ASSERT_TRUE(Tap(name + "/Bell"));
    RunFor(0.2);
    EXPECT_EQ(world->Find(name + "/CorrectMark"), nullptr);  // the verdict is still to come
    RunFor(0.2);
    EXPECT_NE(world->Find(name + "/CorrectMark"), nullptr);
    RunFor(1.2);  // the mark grows, then the success view animates in
    EXPECT_EQ(StateOf("Canvas/SuccessView"), ViewState::Visible);
    EXPECT_EQ(TextsReading(*world, language.summary), 1);
    EXPECT_EQ(Data::LevelIndex(), number + 1);

    ASSERT_TRUE(Tap("Canvas/SuccessView/Card/NextButton"));
    RunFor(1.0);
    EXPECT_NE(world->Find("Canvas/PlayView/LevelArea/Level/LevelContinue"), nullptr);
    EXPECT_EQ(world->Find(name), nullptr);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, AddingALevelTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

}  // namespace
