// Any text as a sound folder's sounds.json: whatever it holds, the loop points handed to the
// audio players are finite seconds of at least 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/loop_point_catalog.hpp"
#include "platform/backend/headless/headless_backend.hpp"
#include "platform/engine/world.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::HeadlessBackend backend("");
    backend.SetFile("Sounds/sounds.json", text);
    platform::World world(&backend);
    platform::LoopPointCatalog& catalog = world.Get<platform::LoopPointCatalog>();

    // These names are looked up whatever the input holds, so an unknown name and an empty one must
    // give valid loop points too.
    std::vector<std::string> names = {"bgm1", "missing", ""};
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and adds
    // no names.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object())
        for (const auto& [name, entry] : document.items()) names.push_back(name);
    for (const std::string& name : names) {
        const platform::LoopPoints loop = catalog.Find(world, "Sounds/" + name);
        // The finite check is needed besides the comparison, because infinity is also at least 0.
        // How start and end relate is not checked.
        fuzz::Require(std::isfinite(loop.start) && loop.start >= 0, "loop start is seconds");
        fuzz::Require(std::isfinite(loop.end) && loop.end >= 0, "loop end is seconds");
    }
    return 0;
}
