// Any text as the SDKs' stored JSON: reading never crashes, and what reads writes back into
// text that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/data/flat_json.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto object = platform::ReadFlatJson(text);
    if (!object) return 0;
    const std::string written = platform::WriteFlatJson(*object);
    const auto again = platform::ReadFlatJson(written);
    fuzz::Require(again && *again == *object, "what reads writes back the same");
    fuzz::Require(platform::WriteFlatJson(*again) == written, "writing is stable");
    return 0;
}
