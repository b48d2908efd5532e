/*
 * Looks up one parameter in a URL query string: the pairs are tried from left to right, and the
 * first whose decoded key matches gives its decoded value.
 */
#include "platform/engine/query_parameter.hpp"

namespace platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // A percent sign without two hex digits after it stays as written; "%41" becomes 4 *
            // 16 + 1 = 65, 'A'.
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

}  // namespace

std::optional<std::string> QueryParameter(std::string_view query, std::string_view key) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of a key or
        // value.
        const std::string_view pair = query.substr(0, amp);
        const std::size_t eq = pair.find('=');
        // A key without '=' yields an empty string, which callers can tell from nullopt for an
        // absent key.
        if (Decode(pair.substr(0, eq)) == key)
            return eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

}  // namespace platform
