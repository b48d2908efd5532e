/*
 * Expands tokens in a single left-to-right pass that builds a new string. At each brace a doubled
 * brace is tried first, then a token, and failing both the character is copied as it is.
 */
#include "platform/i18n/token_expansion.hpp"

#include <algorithm>

namespace platform {
namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

}  // namespace

bool IsTokenName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
}

std::string ExpandTokens(std::string_view text, const TokenLookup& lookup,
                         std::vector<std::string>* usedNames) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Tested before the token case: "{{a}}" becomes "{a}", from "{{", the plain "a" and then
        // "}}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = text.substr(i + 1, close - i - 1);
                // In "{a {b}" the first brace gives the name "a {b", which the space rules out.
                // That brace is copied alone and the scan moves one character on, so "{b}" is
                // still found.
                if (IsTokenName(name)) {
                    // Adds to whatever the vector already holds, so a caller that reuses one
                    // clears it first.
                    if (usedNames &&
                        std::find(usedNames->begin(), usedNames->end(), name) == usedNames->end())
                        usedNames->emplace_back(name);
                    const std::string* value = lookup ? lookup(name) : nullptr;
                    if (value)
                        out += *value;
                    else
                        out.append(text.substr(i, close - i + 1));
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace platform
