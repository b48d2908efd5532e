/*
 * Loads JSON scenes and templates from an in-memory folder and checks the objects that come out.
 * Text goes from Files through the TemplateCache, which hands out shared templates, and the World
 * builds objects from them, either as a scene by name or as a copy under a parent. The tests then
 * compare transforms, fields, references and event listeners with the JSON, and use the shared
 * calls list to see which hooks and methods ran and in what order. The fixture fails a test that
 * leaves an error in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/data_template.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "tests/platform/data/test_components.hpp"

namespace data_test {
namespace {

// A level-like template: transform values of its own, a component that refers inside it.
constexpr const char* MarkTemplate = R"({
  "objects": [
    { "name": "Mark", "position": [10, 20], "scale": [2, 3], "rotation": 45,
      "components": [ { "type": "TestPanel", "fields": { "target": "Mark/Icon" } } ],
      "children": [ { "name": "Icon", "position": [1, 1] } ] }
  ]
})";

// Managers gives a value to each of the 18 registered fields of TestManager, so every kind of
// field there is read at least once. A field added to that type needs a value here and a check in
// the scene test to stay covered.
constexpr const char* MainScene = R"({
  "objects": [
    { "name": "Managers",
      "components": [
        { "type": "TestManager", "fields": {
            "errorCount": 3, "speed": 2.5, "flag": true, "label": "hello",
            "size": [4, 5], "offset": [1, 2, 3], "tint": "#ff8000", "mood": "Angry",
            "shade": { "color": [0, 0.5, 1, 0.25], "weight": 0.75 },
            "numbers": [1, 2, 3], "words": ["a", "b"],
            "levels": [
              { "levelNumber": 1, "prefab": "Prefabs/Mark.json", "anchor": "Canvas/Play" },
              { "levelNumber": 2, "prefab": "Prefabs/Mark.json" }
            ],
            "items": ["Canvas", "Canvas/Play/Title", null],
            "view": "Canvas/Play",
            "button": "Canvas/Play/Start",
            "panel": "Canvas/Play/Start",
            "anything": { "path": "Canvas/Play/Start", "component": "TestButton" },
            "mark": "Prefabs/Mark.json" } }
      ] },
    { "name": "Canvas", "tag": "UI", "position": [540, 960], "scale": 2, "rotation": 90,
      "children": [
        { "name": "Play", "active": false,
          "children": [
            { "name": "Title",
              "components": [ { "type": "TestPanel", "fields": { "title": "Riddle", "target": "." } } ] },
            { "name": "Start",
              "components": [ { "type": "TestButton", "enabled": false,
                                "fields": { "title": "Go", "target": "../Title" } } ] }
          ] }
      ] }
  ]
})";

class TemplateLoadingTest : public testing::Test {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        // The list is a global shared by all tests in the process, so entries of an earlier test
        // would otherwise show up in this one.
        calls.clear();
        files.texts["Prefabs/Mark.json"] = MarkTemplate;
        files.texts["Scenes/Main.json"] = MainScene;
        // From here on LoadScene("Main") is served by the cache from Scenes/Main.json. Texts added
        // later by a test are found too, because the reader looks them up when it is called.
        world.SetSceneSource(cache.MakeSceneSource());
    }
    // Runs after each test, so an unexpected loading error fails it even when the objects look
    // right. A test that provokes an error has to check it and clear the log before it ends.
    void TearDown() override { EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{}); }

    LogCapture log;
    // The order of these members matters: the cache keeps a reader that points at files, and the
    // world keeps a scene source made by the cache. Members are destroyed in reverse, so the world
    // goes first and files outlives both.
    Files files;
    TemplateCache cache{files.Reader()};
    World world;
};

TEST_F(TemplateLoadingTest, LoadsASceneWithFieldsListsAndReferences) {
    ASSERT_TRUE(world.LoadScene("Main"));
    GameObject* managers = world.Find("Managers");
    GameObject* canvas = world.Find("Canvas");
    ASSERT_TRUE(managers && canvas);
    GameObject* play = canvas->Find("Play");
    GameObject* title = canvas->Find("Play/Title");
    GameObject* start = canvas->Find("Play/Start");
    ASSERT_TRUE(play && title && start);

    EXPECT_EQ(canvas->tag(), "UI");
    // Two numbers in the file leave z at 0. A single number for scale applies to all three axes,
    // while a pair such as [2, 3] leaves z at 1, as the instantiation test shows.
    EXPECT_EQ(canvas->localPosition(), Vec3(540, 960, 0));
    EXPECT_EQ(canvas->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(canvas->localRotation(), 90);
    EXPECT_FALSE(play->activeSelf());

    auto* manager = managers->GetComponent<Manager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->errorCount, 3);
    EXPECT_EQ(manager->speed, 2.5f);
    EXPECT_TRUE(manager->flag);
    EXPECT_EQ(manager->label, "hello");
    EXPECT_EQ(manager->size, Vec2(4, 5));
    EXPECT_EQ(manager->offset, Vec3(1, 2, 3));
    EXPECT_EQ(manager->tint, Color::Hex(0xff8000));
    // The file holds the enumerator's registered name; the field receives its value, 7, not its
    // place in the list.
    EXPECT_EQ(manager->mood, Mood::Angry);
    EXPECT_EQ(manager->shade.color, (Color{0, 0.5f, 1, 0.25f}));
    EXPECT_EQ(manager->shade.weight, 0.75f);
    EXPECT_EQ(manager->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(manager->words, (std::vector<std::string>{"a", "b"}));

    // Asking the cache again yields the very template that the fields hold, so the comparisons
    // below can be made by identity.
    const TemplateRef mark = cache.Load("Prefabs/Mark.json");
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(manager->levels.size(), 2u);
    EXPECT_EQ(manager->levels[0].levelNumber, 1);
    EXPECT_EQ(manager->levels[0].prefab, mark);
    EXPECT_EQ(manager->levels[0].anchor, play);
    EXPECT_EQ(manager->levels[1].levelNumber, 2);
    // The second entry has no "anchor", so the reference keeps its empty default and no error is
    // logged.
    EXPECT_EQ(manager->levels[1].anchor, nullptr);
    EXPECT_EQ(manager->mark, mark);
    // Two level entries, the "mark" field and the Load above all name this path, yet the text was
    // read once.
    EXPECT_EQ(files.reads["Prefabs/Mark.json"], 1);

    // References written before the objects they name (forward references) resolve too.
    ASSERT_EQ(manager->items.size(), 3u);
    EXPECT_EQ(manager->items[0], canvas);
    EXPECT_EQ(manager->items[1], title);
    // A null in the list keeps its place as an empty reference; dropping it would give two items
    // instead of three.
    EXPECT_EQ(manager->items[2], nullptr);
    EXPECT_EQ(manager->view, play);
    auto* button = start->GetComponent<PushButton>();
    EXPECT_EQ(manager->button, button);
    EXPECT_EQ(manager->panel, button);  // a TestButton is a TestPanel
    // The field is a Ref<Component>, whose type does not say which component is meant, so the file
    // names "TestButton" beside the path.
    EXPECT_EQ(manager->anything, button);

    // Inherited fields, relative paths, disabled components.
    EXPECT_EQ(button->title, "Go");
    // Paths with dots start at the object that holds the component: "../Title" goes from Start up
    // to Play and down to Title, and "." below is the object itself.
    EXPECT_EQ(button->target, title);
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(title->GetComponent<Panel>()->target, title);

    // Hooks ran after every field was set; inactive objects got none.
    EXPECT_TRUE(manager->viewSetAtAwake);
    // The whole list is compared, so a second Awake or a stray method call during loading would
    // fail here too.
    EXPECT_EQ(calls, std::vector<std::string>{"Managers.Awake"});
}

TEST_F(TemplateLoadingTest, InstantiatesATemplateUnderAParentWithLocalValues) {
    const TemplateRef mark = cache.Load("Prefabs/Mark.json");
    ASSERT_NE(mark, nullptr);
    GameObject* parent = world.CreateObject("Area");
    // The parent is moved off the origin so that local and world positions differ: local (10, 20)
    // under (100, 0) gives world (110, 20). With a parent at the origin a mix-up of the two would
    // pass unnoticed.
    parent->SetLocalPosition({100, 0, 0});

    GameObject* first = world.Instantiate(*mark, parent);
    GameObject* second = world.Instantiate(*mark, parent);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent(), parent);
    EXPECT_EQ(first->localPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(first->position(), Vec3(110, 20, 0));
    EXPECT_EQ(first->localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(first->localRotation(), 45);
    EXPECT_EQ(first->Find("Icon")->localPosition(), Vec3(1, 1, 0));
    // Each copy's references point into that copy.
    EXPECT_EQ(first->GetComponent<Panel>()->target, first->Find("Icon"));
    // Both copies are named Mark and sit under the same parent, so a search for "Mark/Icon" by
    // name from outside could not tell them apart. The path has to be resolved within the copy
    // being built.
    EXPECT_EQ(second->GetComponent<Panel>()->target, second->Find("Icon"));

    world.Destroy(first);
    // The surviving copy must not depend on the first one, and the parent's child count has
    // already dropped to 1 at this point.
    EXPECT_EQ(second->GetComponent<Panel>()->target, second->Find("Icon"));
    EXPECT_EQ(parent->ChildCount(), 1u);
}

TEST_F(TemplateLoadingTest, BindsEventsToMethodsWithArguments) {
    files.texts["Scenes/Buttons.json"] = R"({
      "objects": [
        { "name": "Game", "components": [ { "type": "TestManager" } ] },
        { "name": "Ui", "children": [
          { "name": "Play", "components": [ { "type": "TestButton", "fields": { "onClick": [
            { "target": "Game", "component": "TestManager", "method": "StartGame" },
            { "target": "Game", "component": "TestManager", "method": "OnTip", "argument": 2 },
            { "target": "Game", "component": "TestManager", "method": "SetSpeed", "argument": 0.5 },
            { "target": "Game", "component": "TestManager", "method": "Say", "argument": "hi" },
            { "target": "Game", "component": "TestManager", "method": "Correct", "argument": "Ui/Play" },
            { "target": "Game", "component": "TestManager", "method": "Wrong", "argument": null },
            { "target": ".", "component": "TestPanel", "method": "Show" }
          ] } } ] },
          { "name": "Music", "components": [ { "type": "TestSwitch", "fields": { "onChanged": [
            { "target": "Game", "component": "TestManager", "method": "SetFlag" },
            { "target": "Game", "component": "TestManager", "method": "SetFlag", "argument": true }
          ] } } ] }
        ] }
      ]
    })";
    ASSERT_TRUE(world.LoadScene("Buttons"));
    auto* manager = world.FindObjectOfType<Manager>();
    auto* button = world.FindObjectOfType<PushButton>();
    auto* music = world.FindObjectOfType<Switch>();
    ASSERT_TRUE(manager && button && music);
    // One listener for each entry in the file, counted before the code adds its own below.
    EXPECT_EQ(button->onClick.PersistentListenerCount(), 7u);

    button->onClick.AddListener(manager, &Manager::StartGame);  // runs after the data's own
    // Drops the "Game.Awake" entry that loading the scene left in the list.
    calls.clear();
    button->onClick.Invoke();
    // Each stored argument arrives as the method's parameter type: 0.5 as a float, printed with
    // six decimals by std::to_string, "Ui/Play" as the object at that path, and null as an empty
    // Ref. The last listener names TestPanel and finds the TestButton, which derives from it.
    EXPECT_EQ(calls, (std::vector<std::string>{"StartGame", "OnTip(2)", "SetSpeed(0.500000)",
                                               "Say(hi)", "Correct(Ui/Play)", "Wrong(none)",
                                               "Play.Show", "StartGame"}));

    calls.clear();
    // The second listener has a stored argument, which wins over the event's value: false goes in,
    // yet it receives true.
    music->onChanged.Invoke(false);  // the first listener gets the event's value
    EXPECT_EQ(calls, (std::vector<std::string>{"SetFlag(false)", "SetFlag(true)"}));

    // A destroyed target is skipped.
    world.Destroy(&manager->gameObject());
    calls.clear();
    button->onClick.Invoke();
    // Six of the data's listeners and the one added in code pointed at the manager, so one call is
    // left. The manager pointer must not be used after the Destroy above.
    EXPECT_EQ(calls, std::vector<std::string>{"Play.Show"});
}

TEST_F(TemplateLoadingTest, NestsTemplatesWithOverridesAndReferencesIntoThem) {
    files.texts["Scenes/Nested.json"] = R"({
      "objects": [
        { "name": "Board", "children": [
          { "template": "Prefabs/Mark.json", "name": "Mark1" },
          { "template": "Prefabs/Mark.json", "name": "Mark2", "position": [5, 6], "active": false,
            "components": [ { "type": "TestManager",
                              "fields": { "view": "./Icon", "button": "Board/Mark2/Extra" } } ],
            "children": [ { "name": "Extra", "components": [ { "type": "TestButton" } ] } ] }
        ] },
        { "name": "Watcher", "components": [ { "type": "TestManager",
            "fields": { "view": "Board/Mark1/Icon", "panel": "Board/Mark1" } } ] }
      ]
    })";
    ASSERT_TRUE(world.LoadScene("Nested"));
    GameObject* mark1 = world.Find("Board/Mark1");
    GameObject* mark2 = world.Find("Board")->Find("Mark2");
    ASSERT_TRUE(mark1 && mark2);
    // Two nested uses of the template share one read.
    EXPECT_EQ(files.reads["Prefabs/Mark.json"], 1);

    EXPECT_EQ(mark1->localPosition(), Vec3(10, 20, 0));  // the template's own
    EXPECT_EQ(mark1->localRotation(), 45);
    EXPECT_EQ(mark2->localPosition(), Vec3(5, 6, 0));  // overridden
    EXPECT_FALSE(mark2->activeSelf());
    ASSERT_EQ(mark2->ChildCount(), 2u);
    EXPECT_EQ(mark2->Child(0)->name(), "Icon");
    // What the scene adds comes after what the template brings: Icon before Extra among the
    // children, and the template's TestPanel before the added TestManager among the components.
    EXPECT_EQ(mark2->Child(1)->name(), "Extra");
    ASSERT_EQ(mark2->ComponentCount(), 2u);
    EXPECT_NE(dynamic_cast<Panel*>(mark2->ComponentAt(0)), nullptr);
    auto* added = dynamic_cast<Manager*>(mark2->ComponentAt(1));
    ASSERT_NE(added, nullptr);

    EXPECT_EQ(mark1->GetComponent<Panel>()->target, mark1->Find("Icon"));
    // The template writes this target as "Mark/Icon", but its roots are renamed Mark1 and Mark2
    // here. The reference still resolves, and to the Icon of its own instance.
    EXPECT_EQ(mark2->GetComponent<Panel>()->target, mark2->Find("Icon"));
    // Components added in the scene use the scene's paths: "./Icon" starts at Mark2 and reaches a
    // child that came from the template, while "Board/Mark2/Extra" starts at a scene root.
    EXPECT_EQ(added->view, mark2->Find("Icon"));
    EXPECT_EQ(added->button, mark2->Find("Extra")->GetComponent<PushButton>());
    auto* watcher = world.Find("Watcher")->GetComponent<Manager>();
    EXPECT_EQ(watcher->view, mark1->Find("Icon"));
    EXPECT_EQ(watcher->panel, mark1->GetComponent<Panel>());
}

// Spawner names its own path in a field, so loading has to hand back the template already being
// loaded; reading the file again for each mention would never end.
TEST_F(TemplateLoadingTest, ReadsEachFileOnceAndLetsATemplateReferToItself) {
    files.texts["Prefabs/Spawner.json"] = R"({
      "objects": [ { "name": "Spawner", "components": [
        { "type": "TestManager", "fields": { "mark": "Prefabs/Spawner.json" } } ] } ]
    })";
    const TemplateRef spawner = cache.Load("Prefabs/Spawner.json");
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(cache.Load("Prefabs/Spawner.json"), spawner);
    EXPECT_EQ(files.reads["Prefabs/Spawner.json"], 1);

    GameObject* copy = world.Instantiate(*spawner, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Manager>()->mark, spawner);
    // The field holds a template and not an object, so the first Instantiate made a single copy.
    // The next level appears when the copy's own field is instantiated.
    GameObject* copyOfCopy = world.Instantiate(*copy->GetComponent<Manager>()->mark, copy);
    ASSERT_NE(copyOfCopy, nullptr);
    EXPECT_EQ(copyOfCopy->parent(), copy);
}

TEST_F(TemplateLoadingTest, BuildingOutsideABuildScopeBuildsNothing) {
    const TemplateRef mark = cache.Load("Prefabs/Mark.json");
    ASSERT_NE(mark, nullptr);
    // Calling Build directly skips the scope that World::Instantiate provides, so it returns an
    // empty list and logs an error naming the file.
    EXPECT_TRUE(mark->Build(world, nullptr).empty());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Prefabs/Mark.json: built outside a build scope (use World::Instantiate)"});
    // Without this, TearDown would find the expected error and fail the test.
    log.Clear();
}

}  // namespace
}  // namespace data_test
