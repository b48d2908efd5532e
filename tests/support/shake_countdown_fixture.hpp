#pragma once

#include <algorithm>
#include <string>

#include "levels/shake_countdown.hpp"
#include "platform/engine/input.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/play_scene_fixture.hpp"

// A shake-against-the-clock riddle (level `Number`, class `Level`) from its own template,
// opened in English with the phone held upright, and played the way a player plays it: the
// start button, the phone picture, and the phone swung from side to side.
template <class Level, int Number>
class ShakeCountdownFixture : public PlaySceneFixture {
  protected:
    static constexpr platform::Vec3 Upright{0, -1, 0};

    void SetUp() override {
        world->input().SetAcceleration(Upright);
        StartPlaying("en", Number);
        level = LevelOnScreen<Level>();
        ASSERT_NE(level, nullptr);
    }

    static std::string Path(const std::string& child) {
        return "Level" + std::to_string(Number) + "/" + child;
    }
    void PressStart() { ASSERT_TRUE(Tap(Path("StartButton"))); }
    // The phone picture, or the two phones once they show.
    void TapThePhone() { ASSERT_TRUE(Tap(Path(Shows("Phone") ? "Phone" : "ExtraPhone"))); }

    // Exactly `shakes` shakes, one a frame: the phone swung 1.25 g to one side, then 2.5 g to
    // the other each frame, and held upright again. Neither the first swing nor the return
    // to upright (1.25 g each) is a shake.
    void Shake(int shakes) {
        for (int i = 0; i <= shakes; ++i) {
            world->input().SetAcceleration({i % 2 == 0 ? 1.25f : -1.25f, -1, 0});
            Step();
        }
        world->input().SetAcceleration(Upright);
        Step();
    }
    // Frames with the phone at rest until the countdown has ended (at most a second more
    // than a countdown takes).
    void RunOutTheClock() {
        for (int i = 0; i < 660 && level->isStart; ++i) Step();
        ASSERT_FALSE(level->isStart);
    }

    std::string TextOf(const std::string& child) const {
        const platform::GameObject* object = world->Find(Path(child));
        const auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
    bool Shows(const std::string& child) const { return world->Find(Path(child)) != nullptr; }
    // How often `line` is in the log.
    long Logged(const std::string& line) const {
        const auto lines = log.Texts();
        return std::count(lines.begin(), lines.end(), line);
    }

    Level* level = nullptr;
};
