// Any text as a scene file and as a template, with every component type of the game
// registered: loading checks it, building makes what was valid, and two frames run, all
// without fault. Templates the input names come from assets/, as in the game.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/component_registration.hpp"
#include "core/singleton_registry.hpp"
#include "platform/backend/headless/headless_backend.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/world.hpp"
#include "platform/prefs/scoped_memory_preferences.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/analytics/analytics_sdk.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    RegisterAllComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A fresh run of the game for each input.
    SingletonRegistry::ResetAll();
    platform::ResetDemoAccount();
    platform::AnalyticsSdk::Reset();
    platform::ScopedMemoryPreferences prefs;
    platform::HeadlessBackend backend(GAME_ASSETS_DIR);
    backend.SetFile("Scenes/Fuzz.json", text);
    backend.SetFile("Prefabs/Fuzz.json", text);
    // A cache of its own: a file that loads is kept, and the next input uses the same path.
    platform::TemplateCache cache(
        [&backend](std::string_view path) { return backend.ReadText(path); });
    {
        platform::World world(&backend);
        world.SetSceneSource(cache.MakeSceneSource());
        if (world.LoadScene("Fuzz")) {
            world.Step(1.0 / 60);
            world.Step(1.0 / 60);
        }
    }
    SingletonRegistry::ResetAll();
    {
        platform::World world(&backend);
        if (platform::TemplateRef made = cache.Load("Prefabs/Fuzz.json")) {
            world.Instantiate(*made, world.CreateObject("Parent"));
            world.Step(1.0 / 60);
            world.Step(1.0 / 60);
        }
    }
    SingletonRegistry::ResetAll();
    return 0;
}
