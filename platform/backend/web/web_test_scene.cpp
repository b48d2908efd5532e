/*
 * Builds a scene in code and gives its objects their behaviour. WithWebTestScene puts
 * WebTestTemplate in front of another scene source, and Build makes the object tree through Place,
 * which gives each placed object a Shape holding one draw command. The behaviours read the frame's
 * pointer events or acceleration in Update and then change a Shape's command or move the object,
 * so drawing shows the new state. Pressable turns pointer events into Clicked(), which the three
 * kinds of button implement. The behaviours find their Shape and their label by lookup, so Build
 * must set up objects and children in the form they expect.
 */
#include "platform/backend/web/web_test_scene.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/engine/backend.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/template.hpp"
#include "platform/engine/world.hpp"
#include "platform/haptics/haptics.hpp"
#include "platform/prefs/preference_store.hpp"

namespace platform::web {
namespace {

// Both the reading and the writing of the count use this key; changing it would start the count
// afresh.
constexpr const char* TapsKey = "WebTest.Taps";

// One draw command in the object's own space.
class Shape : public Component {
    PLATFORM_COMPONENT(Shape, Component)
  public:
    explicit Shape(DrawCommand command) : command(std::move(command)) {}
    // The world transform is applied to a copy. Writing it back into `command` would apply it
    // again on every further draw.
    void Draw(DrawList& list) override {
        DrawCommand c = command;
        c.transform = gameObject().LocalToWorld() * c.transform;
        list.commands.push_back(std::move(c));
    }
    // Runs the same Draw as the screen does, so the bounds follow the drawn transform. They are
    // the upright box around the four transformed corners: a 560 by 180 shape moved by (540, 380)
    // gives left 260, bottom 290, width 560, height 180. A rotated shape gets a box larger than
    // itself.
    std::optional<Rect> WorldBounds() const override {
        DrawList list;
        // Draw is not const, though this one only reads the object; the cast lets a const method
        // reuse it.
        const_cast<Shape*>(this)->Draw(list);
        const DrawCommand& c = list.commands.front();
        // The limits start inside out, so the first corner replaces all four.
        float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
        for (const float sx : {-0.5f, 0.5f}) {
            for (const float sy : {-0.5f, 0.5f}) {
                const float x = sx * c.width, y = sy * c.height;
                const float wx = c.transform.a * x + c.transform.c * y + c.transform.e;
                const float wy = c.transform.b * x + c.transform.d * y + c.transform.f;
                left = std::min(left, wx);
                right = std::max(right, wx);
                bottom = std::min(bottom, wy);
                top = std::max(top, wy);
            }
        }
        return Rect{left, bottom, right - left, top - bottom};
    }
    // Only text commands answer; for an image, `source` names a picture and must not pass for
    // shown text.
    std::optional<std::string> ShownText() const override {
        if (command.kind != DrawKind::Text) return std::nullopt;
        return command.source;
    }
    // Tests in the object's own space, so the object's rotation and scale need no extra care here.
    // The area is the full rectangle centred on the object, edges included, even where the corners
    // are drawn round. The command's own transform takes no part, which holds as long as it keeps
    // its default, as in Build.
    bool Contains(Vec2 world) const {
        const Vec3 local = gameObject().InverseTransformPoint(Vec3(world));
        return std::fabs(local.x) <= command.width / 2 && std::fabs(local.y) <= command.height / 2;
    }
    DrawCommand command;
};

// Pointer positions are in screen pixels and objects in world units; the camera's current fit
// links the two.
Vec2 ToWorld(const World& world, Vec2 screen) {
    return world.camera().ScreenToWorldPoint(Vec3(screen)).xy();
}

// A press that goes down and up on the object calls Clicked().
class Pressable : public Component {
    PLATFORM_COMPONENT(Pressable, Component)
  public:
    // Goes through the events in order, so a press and release within one frame still count as a
    // click. Moves are not looked at: a finger may slide off and come back before it lifts.
    void Update() override {
        // Needs a Shape on the same object; Place adds it before the behaviour is attached.
        Shape* shape = GetComponent<Shape>();
        for (const PointerEvent& e : world().input().PointerEvents()) {
            const bool inside = shape->Contains(ToWorld(world(), e.position));
            if (e.phase == PointerPhase::Down && inside) pressed_[e.id] = true;
            if (e.phase == PointerPhase::Up && pressed_[e.id] && inside) Clicked();
            // Must come after the click test, which still needs the entry. It also removes the
            // false entry that the lookup above creates for a finger that went down elsewhere.
            if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel)
                pressed_.erase(e.id);
        }
    }
    virtual void Clicked() = 0;

  private:
    // Keyed by pointer id, so several fingers can press without disturbing each other.
    std::map<int, bool> pressed_;
};

// Counts taps into the preference store and shows the count; each tap clicks and vibrates.
class TapCounter : public Pressable {
    PLATFORM_COMPONENT(TapCounter, Pressable)
  public:
    // The base call comes first, so a tap shows in the same frame. The text is made anew from the
    // store each time, so a count kept from an earlier run shows before any tap. Child 0 must be
    // the label with its Shape.
    void Update() override {
        Pressable::Update();
        Shape* label = gameObject().Child(0)->GetComponent<Shape>();
        label->command.source = "Taps: " + std::to_string(Preferences().GetInt(TapsKey));
    }
    void Clicked() override {
        // The store holds the only copy of the count; nothing is kept in the component.
        const int taps = Preferences().GetInt(TapsKey) + 1;
        Preferences().SetInt(TapsKey, taps);
        Log("WebTest: tap " + std::to_string(taps));
        // A clip that does not load skips only the sound; the vibration below still runs.
        if (const auto click = AudioClip::Load(world(), "Sounds/click"))
            Audio().PlayOneShot(*click, 1);
        Haptics::Play(HapticPreset::LightImpact);
    }
};

// Starts the looping music on the first tap, then pauses and resumes it.
class MusicToggle : public Pressable {
    PLATFORM_COMPONENT(MusicToggle, Pressable)
  public:
    void Clicked() override {
        if (!started_) {
            // Loop points from Sounds/sounds.json.
            if (const auto music = AudioClip::Load(world(), "Sounds/bgm1"))
                Audio().Play(Voice, *music, true, 0.6f);
        } else if (playing_) {
            Audio().Pause(Voice);
        } else {
            Audio().Resume(Voice);
        }
        // Must run before `started_` is set. First tap: not started, so playing becomes true.
        // Second: started and playing, so it becomes false after the pause. Third: true again
        // after the resume.
        playing_ = !started_ || !playing_;
        started_ = true;
        Log(std::string("WebTest: music ") + (playing_ ? "playing" : "paused"));
    }

  private:
    // Play, Pause and Resume must name the same voice to act on the same music.
    static constexpr int Voice = 1;
    bool started_ = false;
    bool playing_ = false;
};

// Opens a page of the site in a new tab.
class LinkOpener : public Pressable {
    PLATFORM_COMPONENT(LinkOpener, Pressable)
  public:
    void Clicked() override {
        // The world may have no backend, in which case nothing is opened.
        if (Backend* backend = world().backend()) backend->OpenUrl("icon.svg");
        Log("WebTest: opened link");
    }
};

// Follows the finger that went down on it.
class Draggable : public Component {
    PLATFORM_COMPONENT(Draggable, Component)
  public:
    void Update() override {
        for (const PointerEvent& e : world().input().PointerEvents()) {
            const Vec2 at = ToWorld(world(), e.position);
            // Only a free object takes a finger, so a second finger landing on it cannot steal the
            // drag.
            if (e.phase == PointerPhase::Down && finger_ < 0 &&
                GetComponent<Shape>()->Contains(at)) {
                finger_ = e.id;
                // Keeps the grabbed point under the finger instead of jumping the centre to it.
                // With the object at (270, 1300) and the finger at (300, 1320) this is (-30, -20);
                // a move to (400, 1500) then puts the object at (370, 1480).
                grab_ = gameObject().position().xy() - at;
            } else if (e.id == finger_ && e.phase == PointerPhase::Move) {
                gameObject().SetPosition(Vec3(at + grab_));
            } else if (e.id == finger_) {
                // Up and Cancel both end here: the object stays where the last move left it and is
                // free for the next finger.
                finger_ = -1;
                const Vec3 p = gameObject().position();
                Log("WebTest: dropped at " + std::to_string(std::lround(p.x)) + "," +
                    std::to_string(std::lround(p.y)));
            }
        }
    }

  private:
    // -1 means no finger holds it; this relies on pointer ids not being negative.
    int finger_ = -1;
    Vec2 grab_;
};

// Shows the fingers held ("Fingers: 3 [0 1 2]") and, while exactly two are held, how far apart
// they are compared with when the second went down ("Pinch: 1.80").
class FingerProbe : public Component {
    PLATFORM_COMPONENT(FingerProbe, Component)
  public:
    // First brings `held_` up to date from the events, then writes the text from it, also in
    // frames without events.
    void Update() override {
        for (const PointerEvent& e : world().input().PointerEvents()) {
            const Vec2 at = ToWorld(world(), e.position);
            if (e.phase == PointerPhase::Down || e.phase == PointerPhase::Move) {
                held_[e.id] = at;
            } else {
                held_.erase(e.id);
            }
            if (e.phase == PointerPhase::Down) {
                // Checked at each press rather than once per frame, so a finger that lifts again
                // within the frame still counts.
                maxHeld_ = std::max(maxHeld_, static_cast<int>(held_.size()));
                // Taken only when a press brings the count to two; a third finger leaves the
                // reference distance alone.
                if (held_.size() == 2) startDistance_ = Distance();
            }
        }
        std::string text = "Fingers: " + std::to_string(held_.size()) + " [";
        // The map is sorted by id, so the ids read in ascending order whichever finger came first.
        for (const auto& [id, at] : held_)
            text += (text.back() == '[' ? "" : " ") + std::to_string(id);
        text += "] max " + std::to_string(maxHeld_);
        // Two fingers on the same point would give a start distance of 0 and a division by it.
        // Otherwise 360 units now against 200 at the start reads 1.80.
        if (held_.size() == 2 && startDistance_ > 0) {
            text += "\nPinch: " + FixedText(Distance() / startDistance_, 2);
        }
        GetComponent<Shape>()->command.source = text;
    }

  private:
    // Needs at least two held fingers; both callers check for exactly two.
    float Distance() const {
        return (held_.begin()->second - std::next(held_.begin())->second).Length();
    }
    std::map<int, Vec2> held_;
    // The highest count so far; it is not reset when the fingers lift.
    int maxHeld_ = 0;
    float startDistance_ = 0;
};

// Shows the accelerometer sample of the frame, to a tenth of g.
class TiltProbe : public Component {
    PLATFORM_COMPONENT(TiltProbe, Component)
  public:
    void Update() override {
        const Vec3 a = world().input().Acceleration();
        // + 0.0: an axis at -0 reads 0.0.
        GetComponent<Shape>()->command.source = "Tilt: " + FixedText(a.x + 0.0, 1) + " " +
                                                FixedText(a.y + 0.0, 1) + " " +
                                                FixedText(a.z + 0.0, 1);
    }
};

// Sets only what the shapes here share; font size, radius and stroke keep their defaults unless
// the caller changes them on the result.
DrawCommand Command(DrawKind kind, float width, float height, Color color,
                    std::string source = "") {
    DrawCommand c;
    c.kind = kind;
    c.width = width;
    c.height = height;
    c.color = color;
    c.source = std::move(source);
    return c;
}

// `at` is relative to the parent. The object is returned so that a behaviour can be attached in
// the same statement, after its Shape.
GameObject* Place(World& world, const char* name, GameObject* parent, Vec2 at,
                  const DrawCommand& command) {
    GameObject* object = world.CreateObject(name, parent);
    object->SetLocalPosition(Vec3(at));
    object->AddComponent<Shape>(command);
    return object;
}

class WebTestTemplate : public Template {
  public:
    const std::string& name() const override { return name_; }

    // Lays the scene out in a space 1080 wide and 1920 high with y upwards; positions are centres,
    // so the background at (540, 960) covers it from corner to corner.
    std::vector<GameObject*> Build(World& world, GameObject* parent) const override {
        GameObject* root = world.CreateObject("Canvas", parent);
        Place(world, "Background", root, {540, 960},
              Command(DrawKind::Rect, 1080, 1920, Color::Hex(0x2b3d55)));

        DrawCommand title =
            Command(DrawKind::Text, 960, 200, Color::Hex(0xf4f1e8), "浏览器测试 Browser test");
        title.fontSize = 72;
        title.bold = true;
        Place(world, "Title", root, {540, 1760}, title);

        DrawCommand button = Command(DrawKind::Rect, 560, 180, Color::Hex(0xf2b33d));
        button.radius = 48;
        button.strokeColor = Color::Hex(0xffffff);
        button.strokeWidth = 6;
        GameObject* tap = Place(world, "TapButton", root, {540, 380}, button);
        tap->AddComponent<TapCounter>();
        DrawCommand count = Command(DrawKind::Text, 520, 150, Color::Hex(0x1e2a3a), "Taps: 0");
        count.fontSize = 72;
        count.bold = true;
        // Has to stay the button's first child, because TapCounter writes its text into Child(0).
        Place(world, "TapCount", tap, {0, 0}, count);

        DrawCommand small = Command(DrawKind::Rect, 400, 130, Color::Hex(0x5a7fa8));
        small.radius = 36;
        DrawCommand smallLabel = Command(DrawKind::Text, 380, 110, Color::Hex(0xffffff), "");
        smallLabel.fontSize = 52;
        smallLabel.source = "♪ 音乐 Music";
        Place(world, "MusicButton", root, {290, 600}, small)->AddComponent<MusicToggle>();
        // The line above yields the component, not the object, so the button is fetched back as
        // the root's newest child. Nothing else may be added to the root in between.
        Place(world, "MusicLabel", root->Child(root->ChildCount() - 1), {0, 0}, smallLabel);
        // The first label's Shape holds its own copy of the command, so changing the text here
        // affects only the next label.
        smallLabel.source = "🔗 链接 Link";
        Place(world, "LinkButton", root, {790, 600}, small)->AddComponent<LinkOpener>();
        Place(world, "LinkLabel", root->Child(root->ChildCount() - 1), {0, 0}, smallLabel);

        GameObject* apple = Place(world, "Apple", root, {270, 1300},
                                  Command(DrawKind::Image, 240, 240, Color{}, "emoji:🍎"));
        // The finger has to land in the 240 by 240 square around the centre, here x 150 to 390 and
        // y 1180 to 1420.
        apple->AddComponent<Draggable>();

        Place(world, "Ring", root, {810, 1300},
              Command(DrawKind::Ellipse, 220, 220, Color::Hex(0x66ccff, 0.8f)));
        // Tinted blue: a red apple must come out with no red left.
        Place(world, "TintedApple", root, {540, 1530},
              Command(DrawKind::Image, 140, 140, Color{0.25f, 0.45f, 1, 1}, "emoji:🍎"));
        Place(world, "Badge", root, {540, 1300},
              Command(DrawKind::Image, 160, 160, Color{}, "Images/web_test_badge.svg"));

        DrawCommand fingers = Command(DrawKind::Text, 960, 240, Color::Hex(0xf4f1e8), "");
        fingers.fontSize = 60;
        // The text starts empty because FingerProbe rewrites it in each Update.
        Place(world, "Fingers", root, {540, 1010}, fingers)->AddComponent<FingerProbe>();

        DrawCommand tilt = Command(DrawKind::Text, 960, 120, Color::Hex(0xf4f1e8), "");
        tilt.fontSize = 60;
        Place(world, "Tilt", root, {540, 800}, tilt)->AddComponent<TiltProbe>();

        DrawCommand note =
            Command(DrawKind::Text, 960, 160, Color::Hex(0xf4f1e8, 0.7f),
                    "拖动苹果，用几根手指按住屏幕，或者倾斜手机。Drag the apple, hold "
                    "fingers down, or tilt the phone.");
        note.fontSize = 44;
        Place(world, "Note", root, {540, 160}, note);
        return {root};
    }

  private:
    // A string member, since name() returns a reference; returning the constant directly would
    // refer to a temporary.
    std::string name_ = WebTestSceneName;
};

}  // namespace

// The test name is checked first, so a scene of that name in `others` would not be reached.
SceneSource WithWebTestScene(SceneSource others) {
    // Shared with the returned function, so the template lives as long as any copy of it.
    auto scene = std::make_shared<WebTestTemplate>();
    return [scene, others = std::move(others)](const std::string& name) -> TemplateRef {
        if (name == WebTestSceneName) return scene;
        return others(name);
    };
}

}  // namespace platform::web
