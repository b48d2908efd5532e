#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/sdk/ads/demo/demo_ad_network.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "tests/support/world_fixture.hpp"

// A world with the demo ad network scripted for quick runs: loads in 0.1 s, one-second
// splashes and videos. Puts the process-wide script back afterwards.
class DemoAdsFixture : public WorldFixture {
  protected:
    DemoAdsFixture() : saved_(platform::DemoAdScript::Current()) {
        platform::DemoAdScript quick;
        quick.loadSeconds = 0.1f;
        quick.splashSeconds = 1.0f;
        quick.videoSeconds = 1.0f;
        quick.autoAnswerSeconds = 0.2f;
        platform::DemoAdScript::Current() = quick;
    }
    ~DemoAdsFixture() override { platform::DemoAdScript::Current() = saved_; }

    platform::DemoAdScript& script() { return platform::DemoAdScript::Current(); }
    platform::DemoAdNetwork& network() { return platform::DemoAdNetwork::Of(*world); }

    // The on-screen extent of the first active object named `name`, from the first of its
    // components that reports one; nullopt when there is no such object.
    std::optional<platform::Rect> BoundsOf(std::string_view name) const {
        platform::GameObject* object = world->Find(name);
        if (!object) return std::nullopt;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            if (auto bounds = object->ComponentAt(i)->WorldBounds()) return bounds;
        return std::nullopt;
    }
    bool Exists(std::string_view name) const { return world->Find(name) != nullptr; }

    // A finger that goes down and up at the world point, then one frame. Screen pixels
    // through the camera, as the backend would deliver them.
    void TapAt(platform::Vec2 worldPoint) {
        const platform::Vec3 screen =
            world->camera().WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
        const int id = nextFinger_++;
        world->input().PushPointer({id, platform::PointerPhase::Down, {screen.x, screen.y}});
        world->input().PushPointer({id, platform::PointerPhase::Up, {screen.x, screen.y}});
        Step();
    }
    // Taps the middle of the object named `name`; false (and no tap) when it is not there.
    bool Tap(std::string_view name) {
        const auto bounds = BoundsOf(name);
        if (!bounds) return false;
        TapAt(bounds->Center());
        return true;
    }

    // The index of the first log line equal to `text` at or after `from`; -1 when none.
    int LineIndex(const std::string& text, int from = 0) const {
        const std::vector<std::string> texts = log.Texts();
        for (int i = std::max(0, from); i < static_cast<int>(texts.size()); ++i)
            if (texts[static_cast<std::size_t>(i)] == text) return i;
        return -1;
    }
    int CountLines(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log.Texts()) count += line == text;
        return count;
    }
    // True when the lines appear in this order (others may come between them).
    bool InOrder(const std::vector<std::string>& lines) const {
        int at = 0;
        for (const std::string& line : lines) {
            at = LineIndex(line, at);
            if (at < 0) return false;
            ++at;
        }
        return true;
    }

  private:
    platform::DemoAdScript saved_;
    int nextFinger_ = 1;
};
