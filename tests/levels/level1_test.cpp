/*
 * Builds a level by hand on a play screen, lets two seconds of game time pass, and checks which
 * title appears, whether its item joins the level's list, and when the level counts as passed. The
 * fixture installs its own backend before building the screen, so the screen sees three languages.
 * Each test then makes a level for one language, steps the world once, runs the clock and inspects
 * the level's public fields.
 */
#include "levels/level1.hpp"

#include <memory>
#include <string>
#include <vector>

#include "levels/drag_item_lv1.hpp"
#include "tests/core/play_screen_fixture.hpp"

namespace {

using platform::GameObject;
using platform::Ref;

// Serves a languages file with a third language and no tables; everything else from assets.
class ThreeLanguagesBackend : public platform::HeadlessBackend {
  public:
    ThreeLanguagesBackend() : HeadlessBackend(GAME_ASSETS_DIR) {}
    std::optional<std::string> ReadText(std::string_view path) override {
        // Only this exact path is answered from memory; any other path falls through to the asset
        // directory.
        if (path == "Test/languages.json")
            return R"({"defaultLanguage": "English", "languages": [
                {"name": "Chinese", "codes": ["zh"], "tables": []},
                {"name": "English", "codes": ["en"], "tables": []},
                {"name": "Klingon", "codes": ["tlh"], "tables": []}]})";
        return HeadlessBackend::ReadText(path);
    }
};

class Level1Test : public PlayScreenFixture {
  protected:
    Level1Test() {
        // Backend and file path must both be set before BuildScreen, or the screen would be built
        // from the fixture's default languages.
        world->SetBackend(&threeLanguages);
        languagesFile = "Test/languages.json";
        BuildScreen(3);
        ui->playView->ShowInstantly();
    }

    // Level 1 under the play area: two inactive titles with their answer items, and
    // `templateItems` further items already listed by the template.
    Level1* MakeLevel(const std::string& language, int templateItems = 0) {
        ui->localization->SetLanguage(language);
        // The titles and listed items are wired up between BeginBuild and CompleteBuild, so the
        // level is complete when the build closes.
        world->BeginBuild();
        GameObject* root = world->CreateObject("Level1", ui->levelTransform.get());
        auto* level = root->AddComponent<Level1>();
        level->titleCN = Title(root, "TitleCN");
        level->titleEN = Title(root, "TitleEN");
        for (int i = 0; i < templateItems; ++i) {
            auto* item = world->CreateObject("Extra", root)->AddComponent<DragItemLv1>();
            item->level = level;
            level->dragItems.push_back(item);
        }
        world->CompleteBuild({root});
        return level;
    }

    ThreeLanguagesBackend threeLanguages;

  private:
    GameObject* Title(GameObject* root, const std::string& name) {
        GameObject* title = world->CreateObject(name, root);
        // Starts hidden, so a title found active later was shown by the level.
        title->SetActive(false);
        title->AddComponent<DragItemLv1>();
        return title;
    }
};

TEST_F(Level1Test, TwoSecondsInTheTitleOfTheLanguageShowsAndJoinsTheList) {
    struct Case {
        const char* language;
        bool chinese;
        bool listed;
    };
    // Klingon is neither Chinese nor English: it gets the English title, but that title's item
    // stays out of the list.
    for (const Case c : {Case{"Chinese", true, true}, Case{"English", false, true},
                         Case{"Klingon", false, false}}) {
        SCOPED_TRACE(c.language);
        Level1* level = MakeLevel(c.language);
        Step();
        // Just short of the two seconds, both titles must still be hidden; the next 0.1 reaches
        // the mark.
        RunFor(1.9);
        EXPECT_FALSE(level->titleCN->activeSelf());
        EXPECT_FALSE(level->titleEN->activeSelf());
        RunFor(0.1);
        EXPECT_EQ(level->titleCN->activeSelf(), c.chinese);
        EXPECT_EQ(level->titleEN->activeSelf(), !c.chinese);
        const Ref<GameObject> shown = c.chinese ? level->titleCN : level->titleEN;
        std::vector<Ref<DragItemLv1>> expected;
        if (c.listed) expected.push_back(shown->GetComponent<DragItemLv1>());
        EXPECT_EQ(level->dragItems, expected);
        // Removes this round's level so the next language starts with a fresh one.
        world->Destroy(&level->gameObject());
    }
}

TEST_F(Level1Test, TheLevelPassesOnlyOnceEveryListedItemIsPlaced) {
    Level1* level = MakeLevel("Chinese", 1);
    Step();
    RunFor(2.0);
    // The template's item is at index 0 and the title's item was appended at index 1.
    ASSERT_EQ(level->dragItems.size(), 2u);

    // Checked with 0 of 2 placed, then 1 of 2; neither may pass, whichever item comes first.
    level->CheckWinCondition();
    level->dragItems[1]->isOccupied = true;
    level->CheckWinCondition();
    EXPECT_FALSE(level->IsPassed());
    level->dragItems[0]->isOccupied = true;
    level->CheckWinCondition();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(level->gameObject().Find("CorrectMark")->position(), level->gameObject().position());
}

// With an empty list no item is left unplaced, so the check passes at once.
TEST_F(Level1Test, WithAThirdLanguageAndNoTemplateItemsTheFirstCheckPasses) {
    Level1* level = MakeLevel("Klingon");
    Step();
    RunFor(2.0);
    level->CheckWinCondition();
    EXPECT_TRUE(level->IsPassed());
}

TEST_F(Level1Test, WithoutALocalizationServiceTheTitlesStayHidden) {
    // Changed before the level exists; MakeLevel still reaches the object through `ui`, so setting
    // the language works.
    ui->localization->gameObject().SetTag("");
    Level1* level = MakeLevel("English", 1);
    Step();
    // Runs past the two seconds, so a hidden title is not merely early; the one item left is the
    // template's.
    RunFor(2.5);
    EXPECT_FALSE(level->titleEN->activeSelf());
    EXPECT_EQ(level->dragItems.size(), 1u);
}

}  // namespace
