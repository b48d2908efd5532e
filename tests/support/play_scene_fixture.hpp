#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/component_registration.hpp"
#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/rect.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/world_fixture.hpp"

// The play scene as the game ships it (assets/Scenes/1_Play.json and its templates), loaded
// through the data layer with the program's own registrations and played with one finger
// the way a player plays it.
class PlaySceneFixture : public WorldFixture {
  protected:
    PlaySceneFixture() {
        RegisterAllComponents();
        world->SetSceneSource(cache.MakeSceneSource());
    }
    ~PlaySceneFixture() override { platform::SetDeviceLanguage(""); }

    // The game's languages and a third one, "Klingon" (code "tlh"), that has only the English
    // texts: for the riddles whose titles depend on the language.
    void AddAThirdLanguage() {
        backend.SetFile("Localization/languages.json", R"({"defaultLanguage": "English",
            "languages": [
              {"name": "Chinese", "codes": ["zh"], "tables": ["Chinese.json", "Play_Chinese.json"]},
              {"name": "English", "codes": ["en"], "tables": ["English.json", "Play_English.json"]},
              {"name": "Klingon", "codes": ["tlh"], "tables": ["English.json", "Play_English.json"]}
            ]})");
    }

    nlohmann::json ReadJson(const char* path) {
        const std::optional<std::string> text = backend.ReadText(path);
        if (!text) return nullptr;
        return nlohmann::json::parse(*text, nullptr, false);
    }

    // Starts the play scene in `language` with stored progress up to `level` and presses
    // play; level `level` is on screen and its title shown once the mode switch and the
    // title's delay are over.
    void StartPlaying(const char* language, int level = 1) {
        platform::SetDeviceLanguage(language);
        Data::SetLevelIndex(level);
        Data::SetLevelUnlock(level, true);
        ASSERT_TRUE(world->LoadScene("1_Play"));
        Step();
        ASSERT_TRUE(Tap("Canvas/HomeView/PlayButton"));
        RunFor(2.6);
    }

    static std::optional<platform::Rect> BoundsOf(const platform::GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto bounds = object.ComponentAt(i)->WorldBounds()) return bounds;
        return std::nullopt;
    }
    // The middle of what a finger can touch on `name` (world units), if it shows.
    std::optional<platform::Vec2> CentreOf(std::string_view name) const {
        const platform::GameObject* object = world->Find(name);
        if (!object) return std::nullopt;
        const auto bounds = BoundsOf(*object);
        if (!bounds) return std::nullopt;
        return bounds->Center();
    }
    // One pointer event of finger `id` at `worldPoint`, for the next frame (several fingers
    // can move in one frame).
    void Push(platform::PointerPhase phase, platform::Vec2 worldPoint, int id) {
        const platform::Vec3 screen =
            world->camera().WorldToScreenPoint(platform::Vec3(worldPoint));
        world->input().PushPointer({id, phase, screen.xy()});
    }
    // One pointer event at `worldPoint`, then one frame.
    void Finger(platform::PointerPhase phase, platform::Vec2 worldPoint, int id = 3) {
        Push(phase, worldPoint, id);
        Step();
    }
    // A tap on the middle of `name`; false when it does not show.
    bool Tap(std::string_view name) {
        const auto centre = CentreOf(name);
        if (!centre) return false;
        Finger(platform::PointerPhase::Down, *centre);
        Finger(platform::PointerPhase::Up, *centre);
        return true;
    }
    // A finger pressed on `from`, moved in small steps to `to` and lifted there.
    void Drag(platform::Vec2 from, platform::Vec2 to) {
        Finger(platform::PointerPhase::Down, from);
        for (int i = 1; i <= 12; ++i)
            Finger(platform::PointerPhase::Move, from + (to - from) * (i / 12.0f));
        Finger(platform::PointerPhase::Up, to);
    }
    // The state of the view at exactly `path`, inactive or not; none without one.
    std::optional<platform::ViewState> StateOf(std::string_view path) const {
        const platform::GameObject* object = ObjectAt(path);
        const platform::View* view = object ? object->GetComponent<platform::View>() : nullptr;
        if (!view) return std::nullopt;
        return view->state();
    }
    // The object at exactly `path`, active or not.
    platform::GameObject* ObjectAt(std::string_view path) const {
        platform::GameObject* object = nullptr;
        world->VisitObjects([&](platform::GameObject* o) {
            if (o->Path() == path) object = o;
            return object == nullptr;
        });
        return object;
    }

    // The level on screen as a T, or nullptr (none on screen, or another kind).
    template <class T>
    T* LevelOnScreen() const {
        const LevelManager* levels = LevelManager::Instance();
        platform::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
        return level ? level->GetComponent<T>() : nullptr;
    }

    // Taps the Plus or Minus button of the stepper at `path` until it shows `value`; false
    // when the stepper or a button it needs does not show.
    bool SetStepper(const std::string& path, float value) {
        const platform::GameObject* object = world->Find(path);
        const platform::Stepper* stepper =
            object ? object->GetComponent<platform::Stepper>() : nullptr;
        if (!stepper) return false;
        while (stepper->Value() != value)
            if (!Tap(path + (stepper->Value() < value ? "/Plus" : "/Minus"))) return false;
        return true;
    }

    // Children named `name` of the level on screen: its marks ("CorrectMark", "WrongMark").
    int MarksOnLevel(const std::string& name) const {
        const LevelManager* levels = LevelManager::Instance();
        const platform::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
        int count = 0;
        for (std::size_t i = 0; level && i < level->ChildCount(); ++i)
            if (level->Child(i)->name() == name) ++count;
        return count;
    }
    // True when `mark`, grown `grow` times, lies whole between the top of the bottom bar's
    // buttons and the bottom of the top bar's, which would draw over it (buttons the level
    // has taken away cover nothing).
    bool ClearOfTheBars(const platform::GameObject& mark, float grow) const {
        const auto* rect = mark.GetComponent<platform::RectTransform>();
        if (!rect) return false;
        const float half = rect->size().y * grow / 2;
        const float y = mark.position().y;
        const auto bounds = [this](const char* path) {
            const platform::GameObject* button = world->Find(path);
            const auto* r = button ? button->GetComponent<platform::RectTransform>() : nullptr;
            return r ? std::optional<platform::Rect>(r->WorldRect()) : std::nullopt;
        };
        for (const char* below :
             {"Canvas/BottomBar/HomeButton", "Canvas/BottomBar/HintSlot/TooltipButton",
              "Canvas/BottomBar/SkipButton"})
            if (const auto r = bounds(below); r && y - half < r->y + r->height - 0.5f) return false;
        for (const char* above :
             {"Canvas/TopBar/SettingsButton", "Canvas/TopBar/CoinChip/AdSlot/AdButton"})
            if (const auto r = bounds(above); r && y + half > r->y + 0.5f) return false;
        return true;
    }
    // The share (0 to 1) of what shows of `path` that `mark`, grown `grow` times about its
    // middle at its full size, lies over: a mark over half of the thing it marks hides what the
    // player tried.
    float ShareHiddenBy(const platform::GameObject& mark, float grow, std::string_view path) const {
        const platform::GameObject* object = world->Find(path);
        const auto* rect = mark.GetComponent<platform::RectTransform>();
        const auto under = object ? BoundsOf(*object) : std::nullopt;
        if (!rect || !under || under->width <= 0 || under->height <= 0) return 0;
        const platform::Vec2 size = rect->size() * grow;  // its own size, however far grown now
        const platform::Rect over{mark.position().x - size.x / 2, mark.position().y - size.y / 2,
                                  size.x, size.y};
        const float w =
            std::min(over.x + over.width, under->x + under->width) - std::max(over.x, under->x);
        const float h =
            std::min(over.y + over.height, under->y + under->height) - std::max(over.y, under->y);
        return w > 0 && h > 0 ? w * h / (under->width * under->height) : 0;
    }
    // Wrong answers the game flow has counted on the level on screen.
    int ErrorsCounted() const {
        const GameManager* game = GameManager::Instance();
        return game ? GameManager::ErrorChances - game->errorCount : 0;
    }

    platform::TemplateCache cache{[this](std::string_view path) { return backend.ReadText(path); }};
};
