/*
 * Loads broken scene and template files through TemplateCache and checks which error lines are
 * logged and what is still built. The files live in memory: a test fills Files, hands its reader
 * to the cache, loads, and reads the lines back from a LogCapture set up beforehand. A table of
 * bad inputs fixes the exact wording and location of each error, two tests cover defaults and
 * repeated loads, and a last one damages a valid scene at random. The component types must be
 * registered before anything is loaded, which the fixture does.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "tests/platform/data/test_components.hpp"

namespace data_test {
namespace {

// A scene with a manager (fields `manager`) on "Game" and a button (fields `button`) on
// "Canvas", so that field errors sit at /objects/0/components/0/fields/... and listener
// errors at /objects/1/components/0/fields/onClick/...
std::string Scene(const std::string& manager, const std::string& button = "{}") {
    // Both arguments are pasted in as raw JSON, without quoting or checking, so a case can pass a
    // wrong type or shape. They must still be well-formed, or the whole file fails to parse
    // instead of giving a field error.
    return R"({"objects": [
      {"name": "Game", "components": [{"type": "TestManager", "fields": )" +
           manager + R"(}]},
      {"name": "Canvas", "components": [{"type": "TestButton", "fields": )" +
           button + R"(}]}
    ]})";
}

// Wraps one listener in the onClick list, so it has index 0, the index at the end of L.
std::string Listener(const std::string& body) {
    return R"({"onClick": [)" + body + "]}";
}

// Puts `depth` parents around a leaf, which makes depth + 1 levels of objects. Nested(70) thus has
// 71 levels, well past the limit of 64.
std::string Nested(int depth) {
    std::string text = R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text = R"({"name": "N", "children": [)" + text + "]}";
    return R"({"objects": [)" + text + "]}";
}

// Scenes/Bad.json nesting Prefabs/T1.json, which nests T2 ... up to T<count>.
std::map<std::string, std::string> NestedChain(int count) {
    // With a count of 40 the scene is the first file of the chain, T1 the second and T31 the 32nd.
    // T31's reference to T32 would open a 33rd file, so the error is expected at T31 and the later
    // files only have to exist.
    std::map<std::string, std::string> files;
    // A file whose single object is nothing but a reference to template number `next`.
    const auto nesting = [](int next) {
        return R"({"objects": [{"template": "Prefabs/T)" + std::to_string(next) + R"(.json"}]})";
    };
    files["Scenes/Bad.json"] = nesting(1);
    for (int i = 1; i < count; ++i)
        files["Prefabs/T" + std::to_string(i) + ".json"] = nesting(i + 1);
    // The last file holds a plain object, so the chain ends and depth is the only thing wrong with
    // it.
    files["Prefabs/T" + std::to_string(count) + ".json"] = R"({"objects": [{"name": "Leaf"}]})";
    return files;
}

// The location of the object `levels` steps below the first root. DeepPointer(2) is
// /objects/0/children/0/children/0. The root itself is level 1, so DeepPointer(64) names level 65,
// the first one past the limit.
std::string DeepPointer(int levels) {
    std::string pointer = "/objects/0";
    for (int i = 0; i < levels; ++i) pointer += "/children/0";
    return pointer;
}

// One row of the table: the files to serve, the lines they must produce and whether the load gives
// a template. An empty `files` means that the scene itself is missing.
struct BadInput {
    // Shown with any failed check, to tell which row it came from.
    const char* what;
    std::map<std::string, std::string> files;  // "Scenes/Bad.json" is the one loaded
    std::vector<std::string> errors;           // exactly these lines, in this order
    bool loads;                                // built without the bad part, or not at all
};

// Error lines start with the file and then a JSON Pointer to the bad value. These two prefixes
// match the places where Scene puts its arguments, so they must change together with it.
const std::string F = "Scenes/Bad.json: /objects/0/components/0/fields/";
const std::string L = "Scenes/Bad.json: /objects/1/components/0/fields/onClick/0";

// `loads` is false where the tree of objects itself cannot be made: an unreadable file, a bad list
// of objects, too much nesting, or a nested template that fails. It is true where one key,
// component, field or listener can be left out. The same missing template file therefore gives
// both results: named by the field "mark" it costs only that field, but named as a nested object
// it fails the whole load.
std::vector<BadInput> BadInputs() {
    const std::string bad = "Scenes/Bad.json";
    // The expected texts are compared in full, so any change of wording in the loader has to be
    // repeated here. The malformed JSON row also contains the JSON library's own message and
    // position: in the second line of that text the stray brace is the 16th character. Locations
    // follow JSON Pointer rules, which write a slash inside a name as ~1, so the field a/b appears
    // as a~1b. An error inside a nested template names that template's file, not the scene.
    return {
        {"missing file", {}, {bad + ": file not found"}, false},
        {"malformed JSON",
         {{bad, "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
         {bad + ": malformed JSON at line 2, column 16: syntax error while parsing object key - "
                "unexpected '}'; expected string literal"},
         false},
        {"top level not an object",
         {{bad, "[]"}},
         {bad + ": expected an object with a list \"objects\", got a list"},
         false},
        {"no objects",
         {{bad, "{}"}},
         {bad + ": /objects: expected a list of objects, got nothing"},
         false},
        {"object not an object",
         {{bad, R"({"objects": [3]})"}},
         {bad + ": /objects/0: expected an object, got 3"},
         false},
        {"children not a list",
         {{bad, R"({"objects": [{"name": "A", "children": {}}]})"}},
         {bad + ": /objects/0/children: expected a list of objects, got an object"},
         false},
        {"objects nested too deep",
         {{bad, Nested(70)}},
         {bad + ": " + DeepPointer(64) + ": objects nested too deep (more than 64 levels)"},
         false},
        {"unknown top-level key",
         {{bad, R"({"objets": [], "objects": []})"}},
         {bad + ": /objets: unknown key"},
         true},
        {"unknown object key",
         {{bad, R"({"objects": [{"nmae": "A"}]})"}},
         {bad + ": /objects/0/nmae: unknown key"},
         true},
        {"bad position",
         {{bad, R"({"objects": [{"name": "A", "position": [1]}]})"}},
         {bad + ": /objects/0/position: expected [x, y] or [x, y, z], got a list"},
         true},
        {"unknown component type",
         {{bad, R"({"objects": [{"name": "A"}, {"name": "B"},
                               {"name": "C", "components": [{"type": "GameMangr"}]}]})"}},
         {bad + ": /objects/2/components/0: unknown component type 'GameMangr'"},
         true},
        {"component without a type",
         {{bad, R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})"}},
         {bad + ": /objects/0/components/0/type: expected a component type name, got nothing"},
         true},
        {"abstract component type",
         {{bad, R"({"objects": [{"name": "A", "components": [{"type": "TestAbstract"}]}]})"}},
         {bad + ": /objects/0/components/0: component type 'TestAbstract' is abstract"},
         true},
        {"a reference to a component left out says nothing more",
         {{bad, R"({"objects": [
            {"name": "A", "components": [{"type": "TestManager", "fields": {"button": "B"}}]},
            {"name": "B", "components": [{"type": "TestButon"}]}]})"}},
         {bad + ": /objects/1/components/0: unknown component type 'TestButon'"},
         true},
        {"wrong field type",
         {{bad, Scene(R"({"speed": "fast"})")}},
         {F + "speed: expected a number, got a string"},
         true},
        {"unknown field",
         {{bad, Scene(R"({"sped": 1})")}},
         {F + "sped: TestManager has no field 'sped'"},
         true},
        {"field name with a slash",
         {{bad, Scene(R"({"a/b": 1})")}},
         {F + "a~1b: TestManager has no field 'a/b'"},
         true},
        {"integer with a fraction",
         {{bad, Scene(R"({"errorCount": 2.5})")}},
         {F + "errorCount: expected an integer, got 2.5"},
         true},
        {"integer out of range",
         {{bad, Scene(R"({"errorCount": 3000000000})")}},
         {F + "errorCount: expected an integer from -2147483648 to 2147483647, got 3000000000"},
         true},
        {"number too large for a float",
         {{bad, Scene(R"({"speed": 1e300})")}},
         {F + "speed: expected a number that fits a float, got 1e+300"},
         true},
        {"vec2 with three numbers",
         {{bad, Scene(R"({"size": [1, 2, 3]})")}},
         {F + "size: expected [x, y], got a list"},
         true},
        {"bad colour",
         {{bad, Scene(R"({"tint": "#12345"})")}},
         {F + "tint: expected a colour ('#rrggbb', '#rrggbbaa' or [r, g, b, a]), got a string"},
         true},
        {"unknown enumerator",
         {{bad, Scene(R"({"mood": "Happy"})")}},
         {F + "mood: expected one of Calm, Angry, got 'Happy'"},
         true},
        {"list element of the wrong type",
         {{bad, Scene(R"({"numbers": [1, "two", 3]})")}},
         {F + "numbers/1: expected an integer, got a string"},
         true},
        {"unknown struct field",
         {{bad, Scene(R"({"levels": [{"levelNumbr": 1}]})")}},
         {F + "levels/0/levelNumbr: TestLevelEntry has no field 'levelNumbr'"},
         true},
        {"reference not found",
         {{bad, Scene(R"({"view": "Canvas/Nope"})")}},
         {F + "view: reference 'Canvas/Nope' not found"},
         true},
        {"reference above the top",
         {{bad, Scene(R"({"view": "../.."})")}},
         {F + "view: reference '../..' not found"},
         true},
        {"reference to a missing component",
         {{bad, Scene(R"({"button": "Game"})")}},
         {F + "button: object 'Game' has no TestButton"},
         true},
        {"reference to a component of another type",
         {{bad, Scene(R"({"panel": {"path": "Game", "component": "TestManager"}})")}},
         {F + "panel/component: 'TestManager' is not a TestPanel"},
         true},
        {"template field naming a missing file",
         {{bad, Scene(R"({"mark": "Prefabs/Nope.json"})")}},
         {F + "mark: template 'Prefabs/Nope.json': file not found"},
         true},
        {"listener with an unknown component",
         {{bad,
           Scene("{}",
                 Listener(
                     R"({"target": "Game", "component": "GameMangr", "method": "StartGame"})"))}},
         {L + "/component: unknown component type 'GameMangr'"},
         true},
        {"listener with an unknown method",
         {{bad,
           Scene("{}",
                 Listener(
                     R"({"target": "Game", "component": "TestManager", "method": "StartGaem"})"))}},
         {L + "/method: TestManager has no method 'StartGaem'"},
         true},
        {"listener target without the component",
         {{bad,
           Scene(
               "{}",
               Listener(
                   R"({"target": "Canvas", "component": "TestManager", "method": "StartGame"})"))}},
         {L + "/target: object 'Canvas' has no TestManager"},
         true},
        {"listener target not found",
         {{bad,
           Scene("{}",
                 Listener(
                     R"({"target": "Gmae", "component": "TestManager", "method": "StartGame"})"))}},
         {L + "/target: reference 'Gmae' not found"},
         true},
        {"listener without its argument",
         {{bad,
           Scene(
               "{}",
               Listener(R"({"target": "Game", "component": "TestManager", "method": "OnTip"})"))}},
         {L + ": method 'OnTip' takes an int argument, and none is given"},
         true},
        {"listener argument of the wrong type",
         {{bad,
           Scene(
               "{}",
               Listener(
                   R"({"target": "Game", "component": "TestManager", "method": "OnTip", "argument": "two"})"))}},
         {L + "/argument: expected an integer, got a string"},
         true},
        {"listener argument for a method that takes none",
         {{bad,
           Scene(
               "{}",
               Listener(
                   R"({"target": "Game", "component": "TestManager", "method": "StartGame", "argument": 1})"))}},
         {L + "/argument: method 'StartGame' takes no argument"},
         true},
        {"nested template missing",
         {{bad, R"({"objects": [{"template": "Prefabs/Nope.json"}]})"}},
         {bad + ": /objects/0/template: template 'Prefabs/Nope.json': file not found"},
         false},
        {"nested template broken",
         {{bad, R"({"objects": [{"template": "Prefabs/Broken.json"}]})"},
          {"Prefabs/Broken.json", R"({"objects": 7})"}},
         {"Prefabs/Broken.json: /objects: expected a list of objects, got 7"},
         false},
        {"nested template with two roots",
         {{bad, R"({"objects": [{"template": "Prefabs/Two.json"}]})"},
          {"Prefabs/Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})"}},
         {bad + ": /objects/0/template: template 'Prefabs/Two.json' must have one root object, it "
                "has 2"},
         false},
        {"templates nested in a chain of more than 32 files",
         NestedChain(40),
         {"Prefabs/T31.json: /objects/0/template: templates nested too deep (more than 32 "
          "files)"},
         false},
        {"template nested in itself",
         {{bad, R"({"objects": [{"name": "A", "children": [{"template": "Scenes/Bad.json"}]}]})"}},
         {bad + ": /objects/0/children/0/template: template cycle: Scenes/Bad.json -> "
                "Scenes/Bad.json"},
         false},
        {"templates nested in a cycle",
         {{bad, R"({"objects": [{"template": "Prefabs/A.json"}]})"},
          {"Prefabs/A.json",
           R"({"objects": [{"name": "A", "children": [{"template": "Prefabs/B.json"}]}]})"},
          {"Prefabs/B.json", R"({"objects": [{"template": "Prefabs/A.json"}]})"}},
         {"Prefabs/B.json: /objects/0/template: template cycle: Prefabs/A.json -> Prefabs/B.json "
          "-> Prefabs/A.json"},
         false},
    };
}

// Shared by all the tests here, since the scenes name their components by type, such as
// "TestManager".
class LoadErrorsTest : public testing::Test {
  protected:
    // Runs before each test, so within one process the registration is repeated and must tolerate
    // that.
    void SetUp() override { RegisterTestComponents(); }
};

TEST_F(LoadErrorsTest, EachBadInputGivesItsOneErrorLine) {
    // Log, files and cache are made anew for each row, so no line or cached template carries over
    // from the row before.
    for (const BadInput& input : BadInputs()) {
        SCOPED_TRACE(input.what);
        LogCapture log;
        Files files;
        // For the row without files nothing is added, and the load below asks for a path that does
        // not exist.
        for (const auto& [path, text] : input.files) files.texts[path] = text;
        TemplateCache cache(files.Reader());
        const TemplateRef loaded = cache.Load("Scenes/Bad.json");
        EXPECT_EQ(loaded != nullptr, input.loads);
        // A template that loaded with errors must also build. The world is destroyed at the end of
        // this block, before the log is read, so lines logged while building or tearing down count
        // against the row too.
        if (loaded) {
            World world;
            world.Instantiate(*loaded, nullptr);
        }
        // Compares text and order, so a second error caused by the first one fails the row. An
        // example is a reference to a component that was left out because its type is unknown.
        EXPECT_EQ(log.Texts(LogLevel::Error), input.errors);
        EXPECT_EQ(log.Texts().size(), input.errors.size());  // and no other line, even on build
    }
}

// Puts three bad values and one good one into the same component, to show that an error does not
// stop the fields after it from being read.
TEST_F(LoadErrorsTest, ABadValueKeepsItsDefaultAndTheRestLoads) {
    LogCapture log;
    Files files;
    files.texts["Scenes/Bad.json"] =
        Scene(R"({"speed": "fast", "errorCount": 9, "numbers": [1, "two", 3], "view": "Nope"})");
    TemplateCache cache(files.Reader());
    const TemplateRef loaded = cache.Load("Scenes/Bad.json");
    // Stops the test here on failure, since the template is dereferenced below.
    ASSERT_NE(loaded, nullptr);
    // One error each for speed, the second number and view. They are counted before anything is
    // instantiated, so even the unresolved reference has to be reported by the load.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
    World world;
    // The scene has two root objects. The one returned is used as "Game", the first in the file
    // and the one with the manager.
    GameObject* game = world.Instantiate(*loaded, nullptr);
    ASSERT_NE(game, nullptr);
    auto* manager = game->GetComponent<Manager>();
    EXPECT_EQ(manager->speed, 0);
    EXPECT_EQ(manager->errorCount, 9);
    // The bad element keeps its place with the value 0. Dropping it would give {1, 3} and shift
    // the elements behind it.
    EXPECT_EQ(manager->numbers, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(manager->view, nullptr);
}

// The same cache and world are used throughout, so the test would notice if a failure were
// remembered.
TEST_F(LoadErrorsTest, AFailedLoadIsTriedAgainAndASceneThatFailsIsNotLoaded) {
    LogCapture log;
    Files files;
    // The reader is taken while there are no files. The scene added further down is found only if
    // the reader looks at the current contents of `files` on each call.
    TemplateCache cache(files.Reader());
    World world;
    // From here on the world gets its scenes from the cache, and the name "Nope" becomes the path
    // Scenes/Nope.json.
    world.SetSceneSource(cache.MakeSceneSource());
    EXPECT_FALSE(world.LoadScene("Nope"));
    // The second attempt must log the error again. A cached failure would leave a single line in
    // the log.
    EXPECT_FALSE(world.LoadScene("Nope"));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Scenes/Nope.json: file not found",
                                        "Scenes/Nope.json: file not found"}));
    files.texts["Scenes/Nope.json"] = R"({"objects": [{"name": "Here"}]})";
    // Succeeds only because the cache goes back to the reader after two failures.
    EXPECT_TRUE(world.LoadScene("Nope"));
    EXPECT_NE(world.Find("Here"), nullptr);
}

// --- Random damage to a valid file must never crash, hang or leak (run under ASan/UBSan).

constexpr const char* Seed = R"({
  "objects": [
    { "name": "Game", "components": [ { "type": "TestManager", "fields": {
        "errorCount": 3, "speed": 2.5, "flag": true, "label": "x", "size": [1, 2],
        "offset": [1, 2, 3], "tint": "#ff8000ff", "mood": "Calm",
        "shade": { "color": [1, 0, 0], "weight": 1 }, "numbers": [1, 2], "words": ["w"],
        "levels": [ { "levelNumber": 1, "prefab": "Prefabs/Mark.json", "anchor": "Canvas" } ],
        "items": ["Canvas", "Canvas/Play", null], "view": "./../Canvas/Play",
        "button": "Canvas/Play", "panel": { "path": "Canvas/Play", "component": "TestButton" },
        "anything": "Canvas", "mark": "Prefabs/Mark.json" } } ] },
    { "name": "Canvas", "position": [1, 2], "scale": 2, "rotation": 3, "active": true,
      "components": [ { "type": "TestPanel", "fields": { "target": "Canvas/Play" } } ],
      "children": [
        { "name": "Play", "tag": "t", "components": [ { "type": "TestButton", "fields": {
            "onClick": [
              { "target": "Game", "component": "TestManager", "method": "OnTip", "argument": 1 },
              { "target": "Game", "component": "TestManager", "method": "Correct", "argument": "Canvas" },
              { "target": ".", "component": "TestPanel", "method": "Show" } ] } } ] },
        { "template": "Prefabs/Mark.json", "name": "M", "position": [0, 0],
          "children": [ { "name": "Extra" } ] },
        { "name": "Toggle", "components": [ { "type": "TestSwitch", "fields": { "onChanged": [
            { "target": "Game", "component": "TestManager", "method": "SetFlag" } ] } } ] }
      ] }
  ]
})";

// The template that the seed scene names both in fields and as a nested object. It has a single
// root, as nesting requires, and stays undamaged in every round, so the damage is confined to the
// scene file.
constexpr const char* SeedMark = R"({"objects": [{"name": "Mark", "components": [
  {"type": "TestPanel", "fields": {"target": "Mark/Icon"}}], "children": [{"name": "Icon"}]}]})";

// Mutations of the text itself: the parser and the error paths for broken JSON.
std::string MutateText(std::string text, std::mt19937& random) {
    // Fragments that upset the structure, plus a few with a special effect: 1e999 is too large for
    // a double, \xff is not valid UTF-8, and the template entry can make the scene nest itself.
    static const char* const pieces[] = {"{",
                                         "}",
                                         "[",
                                         "]",
                                         ",",
                                         ":",
                                         "\"",
                                         "null",
                                         "-1",
                                         "1e999",
                                         "\"template\": \"Scenes/Fuzz.json\"",
                                         "\\u0000",
                                         "\xff",
                                         "..",
                                         "/",
                                         "0.5",
                                         "true"};
    const int edits = 1 + static_cast<int>(random() % 4);
    // An edit can leave the text empty, for instance when it is cut at position 0. The loop must
    // then stop, because the position is taken modulo the size.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            case 0:
                // Any byte value is possible, including zero and bytes that break a UTF-8
                // sequence.
                text[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                // Removes 1 to 16 bytes; near the end, erase stops at the last byte.
                text.erase(at, 1 + random() % 16);
                break;
            case 2:
                text.insert(at, pieces[random() % std::size(pieces)]);
                break;
            case 3:
                // Cuts the text off at this position, like a file that was only partly written.
                text.resize(at);
                break;
        }
    }
    return text;
}

// Mutations of the parsed tree: every checker, with values of every wrong kind in every place.
void MutateTree(nlohmann::json& root, std::mt19937& random) {
    // Pointers to all values in the tree, so that an edit hits an object, a list or a single
    // number with equal chance per value.
    std::vector<nlohmann::json*> nodes;
    // The lambda receives itself as `self`, since a lambda held in an auto variable cannot call
    // itself by name.
    auto collect = [&nodes](auto& self, nlohmann::json& node) -> void {
        nodes.push_back(&node);
        if (node.is_structured())
            for (auto& child : node) self(self, child);
    };
    collect(collect, root);
    // Each entry is valid JSON, so the damaged tree still parses and the errors come from the
    // checks behind the parser. The names are ones the seed uses or the tests know, which lets a
    // replacement be plausible but wrong, such as an object's name where a list belongs.
    static const char* const replacements[] = {"null",
                                               "true",
                                               "0",
                                               "-7",
                                               "2.5",
                                               "3000000000",
                                               "1e300",
                                               "\"\"",
                                               "\"Canvas\"",
                                               "\"Game\"",
                                               "\"..\"",
                                               "\".\"",
                                               "\"Scenes/Fuzz.json\"",
                                               "\"Prefabs/Mark.json\"",
                                               "\"TestManager\"",
                                               "\"TestButton\"",
                                               "\"TestAbstract\"",
                                               "\"#fff\"",
                                               "[]",
                                               "{}",
                                               "[1, 2, 3, 4]",
                                               "{\"type\": \"TestManager\"}",
                                               "{\"template\": \"Scenes/Fuzz.json\"}"};
    // At most three edits, and a copied part can at most double the number of values, so a tree
    // stays within eight times the size of the seed, give or take the small replacements.
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < edits; ++i) {
        nlohmann::json* node = nodes[random() % nodes.size()];
        // The source may lie inside the target or contain it. The library's assignment takes its
        // operand by value, so the copy is complete before the old contents are released.
        if (random() % 3 == 0)
            *node = *nodes[random() % nodes.size()];  // a copy of another part of the file
        else
            *node = nlohmann::json::parse(replacements[random() % std::size(replacements)]);
        // The edit freed everything below the replaced value, so old pointers may dangle, and new
        // values have appeared. The root is always collected, which keeps the list from being
        // empty for the next pick.
        nodes.clear();
        collect(collect, root);
    }
}

TEST_F(LoadErrorsTest, RandomDamageToAValidFileNeverCrashes) {
    // Parsed once without exceptions; the check that follows makes a typing error in the seed show
    // up as such, not as 3000 odd rounds.
    const nlohmann::json seed = nlohmann::json::parse(Seed, nullptr, false);
    ASSERT_FALSE(seed.is_discarded());
    // A fixed seed gives the same damage in every run, so a crash can be reproduced.
    std::mt19937 random(20240611);
    // These counts keep the test meaningful. If nearly every file were refused, building and
    // invoking would hardly run, and if nearly all loaded, the failure paths would hardly run.
    int loaded = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Even rounds damage the text and mostly try the parser; odd rounds damage the parsed tree
        // and get past it to the checks of keys, types and references.
        if (round % 2 == 0) {
            text = MutateText(Seed, random);
        } else {
            // A fresh copy for each round, so damage does not build up from one round to the next.
            nlohmann::json tree = seed;
            MutateTree(tree, random);
            // The default dump throws on invalid UTF-8. The seed and the replacements are plain
            // ASCII, so that cannot happen here.
            text = tree.dump();
        }
        LogCapture log;
        Files files;
        // The scene is stored under the same path that the damage inserts as a template, which is
        // what makes those insertions refer back to the scene itself.
        files.texts["Scenes/Fuzz.json"] = text;
        files.texts["Prefabs/Mark.json"] = SeedMark;
        TemplateCache cache(files.Reader());
        World world;
        world.SetSceneSource(cache.MakeSceneSource());
        // A refusal is a valid outcome for damaged input; the round only has to end without a
        // crash.
        if (!world.LoadScene("Fuzz")) {
            ++refused;
            continue;
        }
        ++loaded;
        // Listeners that survived the damage are called, because a wrong target or argument could
        // do its harm only when the event fires and not while loading.
        for (PushButton* button : world.FindObjectsOfType<PushButton>(true))
            button->onClick.Invoke();
        for (Switch* toggle : world.FindObjectsOfType<Switch>(true)) toggle->onChanged.Invoke(true);
        // One step of the world lets the components built from damaged fields run as well.
        world.Step(0.016);
    }
    // Both outcomes were exercised.
    EXPECT_GT(loaded, 500);
    // Each outcome has to occur in more than 500 of the 3000 rounds. Changing the seed scene, the
    // fragments or the number of edits shifts this balance.
    EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace data_test
