/*
 * Provides the fixtures' data types and the means to watch them work. RegisterTestComponents puts
 * the types into the registry under the names used in the JSON texts, and must run before a test
 * loads one of them. Files then stands in for the disk: tests fill its texts, and its reader feeds
 * the template cache. Once objects exist, the component methods append to the global calls list,
 * which tests clear before the step they want to observe.
 */
#pragma once

// Component, struct and enum types that the data tests' files name, and an in-memory asset
// folder to read those files from.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/registry.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace data_test {

using namespace platform;

// What the components' methods and hooks did, in order.
inline std::vector<std::string> calls;

// The values neither start at zero nor follow each other, so taking a name's position for its
// value would yield 1 for Angry instead of 7.
enum class Mood { Calm = 3, Angry = 7 };

struct Tint {
    Color color;
    float weight = 0;
};

struct LevelEntry {
    int levelNumber = 0;
    TemplateRef prefab;
    Ref<GameObject> anchor;
};

class Panel : public Component {
    PLATFORM_COMPONENT(Panel, Component)
  public:
    std::string title;
    Ref<GameObject> target;
    void Show() { calls.push_back(gameObject().name() + ".Show"); }
};

// Registers "onClick" and "presses" of its own and gets "title", "target" and Show through its
// base Panel, which lets tests check inherited lookup.
class PushButton : public Panel {
    PLATFORM_COMPONENT(PushButton, Panel)
  public:
    Event<> onClick;
    int presses = 0;
};

class Switch : public Component {
    PLATFORM_COMPONENT(Switch, Component)
  public:
    Event<bool> onChanged;
};

class Manager : public Component {
    PLATFORM_COMPONENT(Manager, Component)
  public:
    // Starts at a value other than zero; the main scene writes 3, so neither a skipped field nor a
    // zeroed one passes.
    int errorCount = 5;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec2 size;
    Vec3 offset;
    Color tint;
    Mood mood = Mood::Calm;
    Tint shade;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<LevelEntry> levels;
    std::vector<Ref<GameObject>> items;
    Ref<GameObject> view;
    Ref<PushButton> button;
    Ref<Panel> panel;
    Ref<Component> anything;
    TemplateRef mark;
    // Not registered, so data cannot set it. It records whether "view" was already filled when
    // Awake ran, which shows that fields are set before hooks.
    bool viewSetAtAwake = false;

    void Awake() override {
        viewSetAtAwake = view != nullptr;
        calls.push_back(gameObject().name() + ".Awake");
    }
    void StartGame() { calls.push_back("StartGame"); }
    void OnTip(int tip) { calls.push_back("OnTip(" + std::to_string(tip) + ")"); }
    void SetSpeed(float value) { calls.push_back("SetSpeed(" + std::to_string(value) + ")"); }
    void SetFlag(bool on) {
        // One operand has to be a std::string, because adding two character pointers does not
        // compile.
        calls.push_back(std::string("SetFlag(") + (on ? "true" : "false") + ")");
    }
    void Say(const std::string& text) { calls.push_back("Say(" + text + ")"); }
    // Takes the object as a raw pointer where Wrong takes a Ref, so both parameter forms get bound
    // from data. Either one logs "none" when empty.
    void Correct(GameObject* at) { calls.push_back("Correct(" + (at ? at->Path() : "none") + ")"); }
    void Wrong(Ref<GameObject> at) { calls.push_back("Wrong(" + (at ? at->Path() : "none") + ")"); }
};

// A component type that data may name but not create.
class Abstract : public Component {
    PLATFORM_COMPONENT(Abstract, Component)
  public:
    // The pure virtual method makes the class impossible to construct, so registering it has to
    // compile without creating an instance.
    virtual void Must() = 0;
};

// Fixtures call this before every test, so it relies on a repeated registration updating the
// existing entries rather than doubling them.
inline void RegisterTestComponents() {
    Registry::Enum<Mood>("TestMood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
    Registry::Struct<Tint>("TestTint").Field("color", &Tint::color).Field("weight", &Tint::weight);
    Registry::Struct<LevelEntry>("TestLevelEntry")
        .Field("levelNumber", &LevelEntry::levelNumber)
        .Field("prefab", &LevelEntry::prefab)
        .Field("anchor", &LevelEntry::anchor);
    // Registered before its base, on purpose: the order must not matter.
    Registry::Component<PushButton>("TestButton")
        .Base<Panel>()
        .Field("onClick", &PushButton::onClick)
        .Field("presses", &PushButton::presses);
    Registry::Component<Panel>("TestPanel")
        .Field("title", &Panel::title)
        .Field("target", &Panel::target)
        .Method("Show", &Panel::Show);
    Registry::Component<Switch>("TestSwitch").Field("onChanged", &Switch::onChanged);
    Registry::Component<Abstract>("TestAbstract");
    // Adding or removing a field here also changes the count of 18 that the registry test expects.
    Registry::Component<Manager>("TestManager")
        .Field("errorCount", &Manager::errorCount)
        .Field("speed", &Manager::speed)
        .Field("flag", &Manager::flag)
        .Field("label", &Manager::label)
        .Field("size", &Manager::size)
        .Field("offset", &Manager::offset)
        .Field("tint", &Manager::tint)
        .Field("mood", &Manager::mood)
        .Field("shade", &Manager::shade)
        .Field("numbers", &Manager::numbers)
        .Field("words", &Manager::words)
        .Field("levels", &Manager::levels)
        .Field("items", &Manager::items)
        .Field("view", &Manager::view)
        .Field("button", &Manager::button)
        .Field("panel", &Manager::panel)
        .Field("anything", &Manager::anything)
        .Field("mark", &Manager::mark)
        .Method("StartGame", &Manager::StartGame)
        .Method("OnTip", &Manager::OnTip)
        .Method("SetSpeed", &Manager::SetSpeed)
        .Method("SetFlag", &Manager::SetFlag)
        .Method("Say", &Manager::Say)
        .Method("Correct", &Manager::Correct)
        .Method("Wrong", &Manager::Wrong);
}

// An asset folder in memory; counts reads per path.
struct Files {
    // The std::less<> comparator lets find take the string_view directly; operator[] on reads
    // still needs a std::string key.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, int, std::less<>> reads;

    TextReader Reader() {
        // The lambda keeps a pointer to this Files, which must therefore outlive the reader and
        // not move.
        return [this](std::string_view path) -> std::optional<std::string> {
            // Counted before the lookup, so a request for a missing path is recorded as well.
            ++reads[std::string(path)];
            const auto found = texts.find(path);
            if (found == texts.end()) return std::nullopt;
            return found->second;
        };
    }
};

}  // namespace data_test
