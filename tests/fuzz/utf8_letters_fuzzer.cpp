// Any bytes split into letters: every byte belongs to exactly one letter, in order, and a
// prefix of n letters is the first n of the split.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/utf8_letters.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::size_t> ends = platform::Utf8LetterEnds(text);
    fuzz::Require(ends.empty() == text.empty(), "only empty text has no letters");
    std::size_t previous = 0;
    for (std::size_t end : ends) {
        fuzz::Require(end > previous, "letter ends grow");
        previous = end;
    }
    fuzz::Require(previous == text.size(), "the last letter ends with the text");
    for (std::size_t letters : {std::size_t{0}, ends.size() / 2, ends.size(), ends.size() + 1}) {
        const std::string_view prefix = platform::Utf8LetterPrefix(text, letters);
        const std::size_t whole = std::min(letters, ends.size());
        const std::size_t expected = whole == 0 ? 0 : ends[whole - 1];
        fuzz::Require(prefix.data() == text.data() && prefix.size() == expected,
                      "a prefix is the first letters of the split");
    }
    return 0;
}
