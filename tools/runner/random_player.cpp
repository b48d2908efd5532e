/*
 * Plays random input into a world, one planned frame per Play call. When the queue plan_ runs
 * empty, Plan draws one gesture and writes it across coming frames through At; Send then delivers
 * a frame's pointer events, motion and answer, in that order. down_ follows what was really sent,
 * not what is planned, so LiftFingers can end the touches still held. All draws come from random_
 * through Next and Between, so adding or reordering a draw changes the rest of a seeded run.
 */
#include "tools/runner/random_player.hpp"

#include <algorithm>

#include "core/level_manager.hpp"
#include "levels/level_base.hpp"
#include "levels/level_continue.hpp"
#include "platform/engine/object_query.hpp"
#include "platform/engine/world.hpp"

namespace {

using platform::PointerEvent;
using platform::PointerPhase;
using platform::Vec2;
using platform::Vec3;

constexpr Vec3 Upright{0, -1, 0};

}  // namespace

void RandomPlayer::Play(platform::World& world) {
    // Each branch of Plan makes at least one frame, so front() below has something to return.
    if (plan_.empty()) Plan(world);
    const Frame frame = std::move(plan_.front());
    plan_.pop_front();
    Send(world, frame);
}

void RandomPlayer::LiftFingers(platform::World& world) {
    Frame frame;
    // The ids are copied into a frame first because Send erases from down_ as it handles each
    // Cancel.
    for (int id : down_) frame.pointers.push_back({id, PointerPhase::Cancel, {}});
    Send(world, frame);
    // Drops the rest of the gesture, whose Moves and Ups would otherwise arrive for fingers
    // already cancelled.
    plan_.clear();
}

void RandomPlayer::Plan(const platform::World& world) {
    ++gestures_;
    // The thresholds are cumulative percentages: 35 tap, 25 drag, 10 near-still hold, 10 several
    // fingers, 12 motion, 5 idle, 3 answer.
    const int kind = Next(0, 99);
    if (kind < 35) {
        PlanTap(Target(world));
    } else if (kind < 60) {
        PlanDrag(Target(world), Target(world), Next(8, 60));
    } else if (kind < 70) {
        const Vec2 at = Target(world);
        PlanDrag(at, {at.x + Between(-6, 6), at.y + Between(-6, 6)}, Next(40, 150));
    } else if (kind < 80) {
        PlanFingers(world, Next(2, 3));
    } else if (kind < 92) {
        PlanMotion();
    } else if (kind < 97) {
        // Asking for a frame is enough to create it and those before it, so At(5) queues six empty
        // frames of waiting.
        At(static_cast<std::size_t>(Next(5, 60)));
    } else {
        At(0).answer = Next(0, 1) ? Answer::Right : Answer::Wrong;
        At(static_cast<std::size_t>(Next(30, 90)));  // the mark plays out
    }
}

// Mostly a point inside something the screen shows, sometimes anywhere on the screen.
Vec2 RandomPlayer::Target(const platform::World& world) {
    const platform::ScreenInfo screen = world.Screen();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    std::vector<platform::Rect> shown;
    world.VisitObjects([&](platform::GameObject* object) {
        if (!object->activeInHierarchy()) return true;
        if (const auto rect = platform::ScreenRectOf(world, *object)) {
            if (rect->x < width && rect->y < height && rect->x + rect->width > 0 &&
                rect->y + rect->height > 0)
                shown.push_back(*rect);
        }
        return true;
    });
    // The empty test comes first and also keeps the index draw below from getting the range 0 to
    // -1.
    if (shown.empty() || Next(0, 3) == 0) return {Between(0, width - 1), Between(0, height - 1)};
    const platform::Rect& rect = shown[static_cast<std::size_t>(Next(0, int(shown.size()) - 1))];
    // A rect may stick out of the screen: with x -50 and width 100, a draw of -20 becomes 0.
    return {std::clamp(Between(rect.x, rect.x + rect.width), 0.0f, width - 1),
            std::clamp(Between(rect.y, rect.y + rect.height), 0.0f, height - 1)};
}

void RandomPlayer::PlanTap(Vec2 at) {
    const int id = nextFinger_++;
    At(0).pointers.push_back({id, PointerPhase::Down, at});
    // Some taps start and end within one frame.
    At(static_cast<std::size_t>(Next(0, 6))).pointers.push_back({id, PointerPhase::Up, at});
}

void RandomPlayer::PlanDrag(Vec2 from, Vec2 to, int frames) {
    const int id = nextFinger_++;
    At(0).pointers.push_back({id, PointerPhase::Down, from});
    for (int f = 1; f <= frames; ++f) {
        // t ends at exactly 1, so the last Move lands on the target; from x 100 to 200 in 10
        // frames, frame 5 gives 150.
        const float t = static_cast<float>(f) / static_cast<float>(frames);
        At(static_cast<std::size_t>(f))
            .pointers.push_back({id,
                                 PointerPhase::Move,
                                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    // One drag in twenty ends in Cancel. With no extra delay the end shares the last Move's frame
    // and follows it there.
    At(static_cast<std::size_t>(frames + Next(0, 10)))
        .pointers.push_back({id, Next(0, 19) ? PointerPhase::Up : PointerPhase::Cancel, to});
}

// Two or three fingers at once, each pulled its own way: pinches, spreads and multi-holds.
void RandomPlayer::PlanFingers(const platform::World& world, int fingers) {
    const int frames = Next(20, 90);
    for (int finger = 0; finger < fingers; ++finger) {
        const int id = nextFinger_++;
        const Vec2 from = Target(world);
        // The end point is not clamped, so a finger may leave the screen.
        const Vec2 to{from.x + Between(-300, 300), from.y + Between(-300, 300)};
        // Starts differ by at most 4 frames and pulls last at least 20, so the fingers overlap.
        const std::size_t start = static_cast<std::size_t>(Next(0, 4));
        At(start).pointers.push_back({id, PointerPhase::Down, from});
        for (int f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            At(start + static_cast<std::size_t>(f))
                .pointers.push_back({id,
                                     PointerPhase::Move,
                                     {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
        }
        At(start + static_cast<std::size_t>(frames + Next(0, 8)))
            .pointers.push_back({id, PointerPhase::Up, to});
    }
}

// A shake, or the phone turned upside down or onto an edge for a while; then upright again.
void RandomPlayer::PlanMotion() {
    const int frames = Next(30, 150);
    const int kind = Next(0, 3);
    static constexpr Vec3 Held[] = {{0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    for (int f = 0; f < frames; ++f) {
        Frame& frame = At(static_cast<std::size_t>(f));
        frame.setsMotion = true;
        if (kind == 0) {
            // The side flips every frame, which makes the shake.
            const float side = f % 2 ? 1.0f : -1.0f;
            frame.motion = {side * Between(1.5f, 3.0f), -1 + Between(-0.5f, 0.5f), 0};
        } else {
            // Kind 0 was the shake, so kinds 1 to 3 map to entries 0 to 2.
            const Vec3 held = Held[kind - 1];
            frame.motion = {held.x + Between(-0.1f, 0.1f), held.y + Between(-0.1f, 0.1f),
                            Between(-0.1f, 0.1f)};
        }
    }
    // One frame past the loop restores upright, since Send leaves the acceleration alone in frames
    // without setsMotion.
    Frame& last = At(static_cast<std::size_t>(frames));
    last.setsMotion = true;
    last.motion = Upright;
}

void RandomPlayer::Send(platform::World& world, const Frame& frame) {
    for (const PointerEvent& event : frame.pointers) {
        world.input().PushPointer(event);
        if (event.phase == PointerPhase::Down) {
            down_.push_back(event.id);
        } else if (event.phase != PointerPhase::Move) {
            // Up and Cancel both release the finger; a Move leaves down_ as it is.
            down_.erase(std::remove(down_.begin(), down_.end(), event.id), down_.end());
        }
    }
    if (frame.setsMotion) world.input().SetAcceleration(frame.motion);
    if (frame.answer == Answer::None) return;
    LevelManager* levels = LevelManager::Existing();
    platform::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
    LevelBase* riddle = level ? level->GetComponent<LevelBase>() : nullptr;
    // The closing page has no riddle, so nothing a player does answers it.
    if (!riddle || level->GetComponent<LevelContinue>()) return;
    // Counts only answers that reach a riddle, not those dropped above.
    ++answers_;
    if (frame.answer == Answer::Right) {
        riddle->OnCorrectAnswer(level);
    } else {
        riddle->OnWrongAnswer(level);
    }
}

RandomPlayer::Frame& RandomPlayer::At(std::size_t frame) {
    // Grows and never shrinks, so fingers planned later add to frames already there.
    if (plan_.size() <= frame) plan_.resize(frame + 1);
    return plan_[frame];
}

int RandomPlayer::Next(int lowest, int highest) {
    // Both ends are included, and lowest must not exceed highest.
    return std::uniform_int_distribution<int>(lowest, highest)(random_);
}

float RandomPlayer::Between(float lowest, float highest) {
    return std::uniform_real_distribution<float>(lowest, highest)(random_);
}
