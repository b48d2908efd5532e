#include "platform/text/utf8_letters.hpp"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes the code point at `at`, advancing `at` past it; an invalid byte decodes as
// Invalid and advances by one.
char32_t Decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++at;
        return Invalid;
    }
    if (at + length > text.size()) {
        ++at;
        return Invalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return Invalid;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        ++at;
        return Invalid;
    }
    at += length;
    return value;
}

// Code points that belong to the letter before them.
bool Attaches(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) ||    // combining diacritical marks
           (c >= 0x1AB0 && c <= 0x1AFF) ||    // combining marks, extended
           (c >= 0x1DC0 && c <= 0x1DFF) ||    // combining marks, supplement
           (c >= 0x20D0 && c <= 0x20FF) ||    // combining marks for symbols (keycap U+20E3)
           (c >= 0xFE20 && c <= 0xFE2F) ||    // combining half marks
           (c >= 0xFE00 && c <= 0xFE0F) ||    // variation selectors (emoji or text style)
           (c >= 0xE0100 && c <= 0xE01EF) ||  // variation selectors, supplement
           (c >= 0x1F3FB && c <= 0x1F3FF) ||  // emoji skin tones
           (c >= 0xE0020 && c <= 0xE007F) ||  // tag characters (subdivision flags)
           (c >= 0x3099 && c <= 0x309A);      // kana voicing marks
}

constexpr char32_t ZeroWidthJoiner = 0x200D;

bool RegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace

std::vector<std::size_t> Utf8LetterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t first = Decode(text, at);
        if (first == '\r' && at < text.size() && text[at] == '\n') ++at;
        if (first != Invalid && first != '\r' && first != '\n') {
            bool joined = false;  // the previous code point was a joiner
            if (RegionalIndicator(first) && at < text.size()) {
                std::size_t next = at;
                if (RegionalIndicator(Decode(text, next))) at = next;
            }
            while (at < text.size()) {
                std::size_t next = at;
                const char32_t c = Decode(text, next);
                if (c == Invalid) break;
                if (joined) {
                    if (c == '\r' || c == '\n') break;
                    joined = false;
                } else if (c == ZeroWidthJoiner) {
                    joined = true;
                } else if (!Attaches(c)) {
                    break;
                }
                at = next;
            }
        }
        ends.push_back(at);
    }
    return ends;
}

std::string_view Utf8LetterPrefix(std::string_view text, std::size_t letters) {
    if (letters == 0) return text.substr(0, 0);
    const std::vector<std::size_t> ends = Utf8LetterEnds(text);
    if (letters >= ends.size()) return text;
    return text.substr(0, ends[letters - 1]);
}

}  // namespace platform
