#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/singleton_registry.hpp"
#include "platform/backend/headless/headless_backend.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/prefs/scoped_memory_preferences.hpp"

// A fresh run of the game for one test: a world on the headless backend with a manual
// clock, an empty preference store, every manager forgotten, and the log captured.
class WorldFixture : public ::testing::Test {
  protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    WorldFixture() : backend(GAME_ASSETS_DIR) {
        SingletonRegistry::ResetAll();
        world = std::make_unique<platform::World>(&backend);
    }
    ~WorldFixture() override {
        world.reset();
        SingletonRegistry::ResetAll();
    }

    // Steps `frames` frames of `seconds` each.
    void Step(int frames = 1, double seconds = FrameSeconds) {
        for (int i = 0; i < frames; ++i) world->Step(seconds);
    }
    // Steps whole frames until at least `seconds` of real time have passed.
    void RunFor(double seconds, double frameSeconds = FrameSeconds) {
        const double end = world->time().unscaledTime + seconds - 1e-9;
        while (world->time().unscaledTime < end) world->Step(frameSeconds);
    }

    platform::LogCapture log;
    platform::ScopedMemoryPreferences prefs;
    platform::HeadlessBackend backend;
    std::unique_ptr<platform::World> world;
};
