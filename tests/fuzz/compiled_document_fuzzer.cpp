// Any bytes as a compiled data file (the form the browser build reads): decoding never
// crashes, a decoded document encodes into bytes that decode to it again, and loading the
// bytes as a scene fails cleanly or builds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/backend/headless/headless_backend.hpp"
#include "platform/data/compiled_document.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/world.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto document = platform::DecodeDocument(bytes, error)) {
        const auto again = platform::DecodeDocument(platform::EncodeDocument(*document), error);
        fuzz::Require(again && *again == *document, "a decoded document encodes to itself");
    } else {
        fuzz::Require(!error.empty(), "a failed decode says why");
    }
    platform::HeadlessBackend backend("");
    backend.SetFile("Scenes/Fuzz.json", bytes);
    platform::World world(&backend);
    platform::TemplateCache cache(
        [&backend](std::string_view path) { return backend.ReadText(path); });
    if (platform::TemplateRef made = cache.Load("Scenes/Fuzz.json")) (void)made;
    return 0;
}
