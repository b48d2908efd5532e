#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "platform/engine/input.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class World;
}

// A player who does anything at all, for soak runs: taps, drags, holds and pinches with up
// to three fingers, mostly on things shown on screen and sometimes anywhere, shakes and turns
// the phone, waits, and now and then hands the riddle on screen a right or a wrong answer
// directly (whatever the riddle's own solution). Everything follows from the seed, so a run can be
// played again.
class RandomPlayer {
  public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    // Pushes this frame's input into `world` (call once before each step). Gestures are
    // planned one after another from what the screen shows when the last one ended.
    void Play(platform::World& world);

    // Lifts every finger that is down (before a scene is swapped under the player).
    void LiftFingers(platform::World& world);

    long gestures() const { return gestures_; }
    long answers() const { return answers_; }

  private:
    enum class Answer { None, Right, Wrong };
    struct Frame {
        std::vector<platform::PointerEvent> pointers;
        bool setsMotion = false;
        platform::Vec3 motion;
        Answer answer = Answer::None;
    };

    void Plan(const platform::World& world);
    platform::Vec2 Target(const platform::World& world);
    void PlanTap(platform::Vec2 at);
    void PlanDrag(platform::Vec2 from, platform::Vec2 to, int frames);
    void PlanFingers(const platform::World& world, int fingers);
    void PlanMotion();
    void Send(platform::World& world, const Frame& frame);

    Frame& At(std::size_t frame);
    int Next(int lowest, int highest);  // both included
    float Between(float lowest, float highest);

    std::mt19937_64 random_;
    std::deque<Frame> plan_;
    std::vector<int> down_;  // finger ids now down
    int nextFinger_ = 1;
    long gestures_ = 0;
    long answers_ = 0;
};
