/*
 * Reads and writes one JSON object as a flat list of members, with string values decoded and other
 * values kept as JSON text without whitespace. Parser works by recursive descent over a single
 * position, at_, and a failure in any step makes the whole read give nullopt. Both directions use
 * the same UTF-8 check, but the reader refuses bad bytes while the writer replaces them with
 * U+FFFD. Values that are not strings are written back as they stand, so they must already be JSON
 * text.
 */
#include "platform/data/flat_json.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+00E9: 0xE9 >> 6 is 3, which gives 0xC3, and the low six bits, 0x29, give 0xA9.
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), or 0 with `good` set to how
// many of its bytes are a valid start of one (the bytes to replace by U+FFFD).
std::size_t Utf8Length(std::string_view text, std::size_t at, std::size_t& good) {
    const auto byte = [&](std::size_t i) {
        // A position past the end reads as 0, which is no continuation byte, so a sequence cut
        // short fails the range test.
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    // At least 1 even for a bad lead byte, so a caller that advances by `good` always moves on.
    good = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; 0x80 to
    // 0xBF never lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A smaller second byte would encode a value below 0x800, which must be written in two
        // bytes. The 0xF0 case below likewise keeps out values under 0x10000.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned next = byte(i);
        const bool fits = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        if (!fits || at + i >= text.size()) {
            // For E2 82 followed by a quote, i is 2 here, so the two bytes become one U+FFFD and
            // the quote is read next as itself.
            good = i;
            return 0;
        }
    }
    return length;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        std::size_t good = 0;
        const std::size_t length = Utf8Length(text, at, good);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            at += good;
            continue;
        }
        // Characters beyond ASCII go out unescaped, since the sequence has just been checked.
        if (length > 1) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        const char c = text[at++];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    // c is below 0x20 here, so the first digit is 0 or 1: byte 0x1F ends in "1f".
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

namespace {

// Nested values are only carried along; deeper than this is no stored data of ours.
constexpr int MaxDepth = 32;

// After a failure at_ and the output may be left part way, so callers stop at the first false and
// a Parser serves a single Object() call.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<FlatJsonObject> Object() {
        // Steps over a UTF-8 byte order mark; on a shorter text substr just returns what there is.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
        FlatJsonObject object;
        if (!Skip('{')) return std::nullopt;
        // An empty object is settled before the loop, because after a comma a key is required:
        // {"a":1,} fails.
        if (!Skip('}')) {
            do {
                FlatJsonMember member;
                if (!String(member.key) || !Skip(':') || !Value(member)) return std::nullopt;
                // Keeps the members sorted by key as they arrive, and a repeated key replaces the
                // earlier member: {"a":1,"a":2} gives a single "a" with 2.
                const auto place = std::lower_bound(
                    object.begin(), object.end(), member.key,
                    [](const FlatJsonMember& a, const std::string& key) { return a.key < key; });
                if (place != object.end() && place->key == member.key)
                    *place = std::move(member);
                else
                    object.insert(place, std::move(member));
            } while (Skip(','));
            if (!Skip('}')) return std::nullopt;
        }
        Space();
        // Only whitespace may follow the closing brace.
        if (at_ != text_.size()) return std::nullopt;
        return object;
    }

  private:
    void Space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Skips whitespace and then `c` if it comes next.
    bool Skip(char c) {
        Space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Value(FlatJsonMember& member) {
        Space();
        // Leaves isString as a new FlatJsonMember has it; only other values change it.
        if (at_ < text_.size() && text_[at_] == '"') return String(member.value);
        member.isString = false;
        return Raw(member.value, 0);
    }

    // Any other value, appended to `out` as written but without whitespace between tokens.
    bool Raw(std::string& out, int depth) {
        Space();
        // The member's own value has depth 0, so a value inside 33 nested lists is refused, which
        // bounds the recursion.
        if (at_ >= text_.size() || depth > MaxDepth) return false;
        const std::size_t start = at_;
        const char c = text_[at_];
        if (c == '"') {
            // Decoded only to check it and find its end; the append at the bottom copies the
            // source text, escapes included.
            std::string ignored;
            if (!String(ignored)) return false;
        } else if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            out += text_[at_++];
            if (Skip(close)) {
                out += close;
                return true;
            }
            do {
                if (close == '}') {
                    // Raw reads the key as well. Only a string leaves a quote as the last
                    // character, so {1:2} is refused here.
                    if (!Raw(out, depth + 1) || out.back() != '"' || !Skip(':')) return false;
                    out += ':';
                }
                if (!Raw(out, depth + 1)) return false;
                if (!Skip(',')) break;
                out += ',';
            } while (true);
            if (!Skip(close)) return false;
            out += close;
            // The pieces are already in `out`; falling through to the append below would add the
            // source text a second time.
            return true;
        } else if (!Word("true") && !Word("false") && !Word("null") && !Number()) {
            return false;
        }
        out.append(text_.substr(start, at_ - start));
        return true;
    }

    bool Word(std::string_view word) {
        // What follows the word is not looked at: "truex" passes here and fails when the caller
        // wants a comma or a closing bracket.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }
    bool Next(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number() {
        Next('-');
        if (Next('0')) {
            // A zero may not be followed by another digit, so 01 is refused while 0.1 goes on.
            if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return false;
        } else if (!Digits()) {
            return false;
        }
        // Next has already taken the point, so "1." fails for want of a digit.
        if (Next('.') && !Digits()) return false;
        if (Next('e') || Next('E')) {
            if (!Next('+')) Next('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        // at_ never passes the end, so the subtraction cannot wrap around.
        if (text_.size() - at_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            // "00e9" runs through 0, 0 and 14 to 14 * 16 + 9 = 233.
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    bool Escape(std::string& out) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        static constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        // The two strings pair up by position: 'n' is at index 5 in `from`, and a line feed is at
        // index 5 in `to`.
        if (const std::size_t i = from.find(c); i != std::string_view::npos && c != 'u') {
            out += to[i];
            return true;
        }
        std::uint32_t code = 0;
        if (c != 'u' || !Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a second half alone
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!Next('\\') || !Next('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    bool String(std::string& out) {
        // Whitespace before the quote is skipped too. The text is appended to `out` without
        // clearing it, so callers pass an empty string.
        if (!Skip('"')) return false;
        while (at_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                if (!Escape(out)) return false;
                continue;
            }
            std::size_t good = 0;
            const std::size_t length = Utf8Length(text_, at_, good);
            if (length == 0) return false;
            out.append(text_.substr(at_, length));
            at_ += length;
        }
        // The text ended before the closing quote.
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<FlatJsonObject> ReadFlatJson(std::string_view text) {
    // The result holds its own strings, so `text` need only live for this call.
    return Parser(text).Object();
}

// Taken by value because the members are sorted in place, which leaves the caller's object as it
// was.
std::string WriteFlatJson(FlatJsonObject object) {
    // A few members: insertion keeps it small and keeps equal keys in their order.
    for (std::size_t i = 1; i < object.size(); ++i)
        for (std::size_t j = i; j > 0 && object[j].key < object[j - 1].key; --j)
            std::swap(object[j], object[j - 1]);
    std::string out = "{";
    for (const FlatJsonMember& member : object) {
        // `out` starts as the brace alone, so it is longer than 1 only once a member has been
        // written.
        if (out.size() > 1) out += ',';
        AppendJsonString(out, member.key);
        out += ':';
        if (member.isString)
            AppendJsonString(out, member.value);
        else
            out += member.value;
    }
    out += '}';
    return out;
}

const std::string* FindFlatJsonString(const FlatJsonObject& object, std::string_view key) {
    // A linear search, so the members need not be sorted. A key whose value is not a string counts
    // as absent, and the pointer found leads into `object`, so it lasts only while that member
    // does.
    for (const FlatJsonMember& member : object)
        if (member.key == key && member.isString) return &member.value;
    return nullptr;
}

}  // namespace platform
