// Any text as a localization table file: loading keeps the good entries, and every text it
// keeps expands its tokens without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/i18n/string_table.hpp"
#include "platform/i18n/token_expansion.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::StringTable table;
    table.AddFile("Localization/Fuzz.json", text);
    // The keys a well-formed table has must all be found again.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            const std::string* found = table.Find(key);
            if (!value.is_string()) continue;
            fuzz::Require(found != nullptr, "a string entry is kept");
            const std::string token = "value";
            std::vector<std::string> names;
            platform::ExpandTokens(
                *found,
                [&token](std::string_view name) { return name.size() % 2 ? &token : nullptr; },
                &names);
            for (const std::string& name : names)
                fuzz::Require(platform::IsTokenName(name), "only token names are reported");
        }
    }
    return 0;
}
