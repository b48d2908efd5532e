/*
 * Turns a DataValue tree into a compact byte string and back. The data is a four-byte mark and
 * then one value: a tag byte followed by its content, with lists and objects running up to a
 * closing bracket instead of carrying a count. Writer and Reader mirror each other case by case,
 * so a change to one needs the same change in the other. DecodeDocument checks the mark before
 * Reader skips it; Reader stops at the first problem and describes it, with its byte position, in
 * the caller's error string.
 */
#include "platform/data/compiled_document.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// The length is given because the mark starts with a zero byte, where a plain C string would end.
constexpr std::string_view Magic("\0GD1", 4);
// Deeper than any data file nests; keeps a crafted file from exhausting the stack.
constexpr int MaxDepth = 200;
// End closes a text; Escape makes the byte after it an ordinary character.
constexpr char End = '\0', Escape = '\1';
// The powers of ten a double holds exactly: mantissa / 10^k is then rounded once, as a
// decimal number read from text is.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The last index of the table above; both classes must stay within it.
constexpr int MaxDecimals = 22;

// Interleaves the signs so that numbers near zero stay short: 0, -1, 1, -2 become 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Compares bits because == takes -0.0 for 0.0, and the sign would be lost.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class Writer {
  public:
    std::string Finish(const DataValue& root) {
        out_.assign(Magic);
        Value(root);
        return std::move(out_);
    }

  private:
    // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02.
    void Varint(std::uint64_t value) {
        while (value >= 0x80) {
            out_ += static_cast<char>((value & 0x7F) | 0x80);
            value >>= 7;
        }
        out_ += static_cast<char>(value);
    }

    // Inside an object a bare '}' where a key would start means the end, so a key starting with
    // one is escaped. String values need no such care, as their tag comes first.
    void Text(std::string_view text, bool key) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == End || c == Escape || (key && i == 0 && c == '}')) out_ += Escape;
            out_ += c;
        }
        out_ += End;
    }

    // 0.25 fails with 0 and 1 decimals (0 and 0.3) and succeeds with 2 as 25 / 100, taking three
    // bytes instead of nine. Infinities, NaN and -0.0 end up in the raw form below.
    void Number(double number) {
        // The fewest decimals that give the number back exactly, when there are any.
        for (int k = 0; k <= MaxDecimals && std::isfinite(number); ++k) {
            const double scaled = std::round(number * PowersOfTen[k]);
            // Written as a negated "less than" so that a product that overflowed to infinity stops
            // here too, before the cast to an integer.
            if (!(std::fabs(scaled) < 9007199254740992.0)) break;  // 2^53: no longer exact
            const auto mantissa = static_cast<std::int64_t>(scaled);
            if (SameBits(static_cast<double>(mantissa) / PowersOfTen[k], number)) {
                out_ += 'd';
                Varint(ZigZag(mantissa));
                out_ += static_cast<char>(k);
                return;
            }
        }
        char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);  // both builds are little-endian
        out_ += 'D';
        out_.append(bytes, sizeof number);
    }

    void Value(const DataValue& value) {
        switch (value.kind()) {
            case DataValue::Kind::Null:
                out_ += 'n';
                return;
            case DataValue::Kind::Bool:
                out_ += value.AsBool() ? 't' : 'f';
                return;
            case DataValue::Kind::Int:
                out_ += 'i';
                Varint(ZigZag(value.AsInt()));
                return;
            case DataValue::Kind::Float:
                Number(value.AsDouble());
                return;
            case DataValue::Kind::String:
                out_ += '"';
                Text(value.AsString(), false);
                return;
            case DataValue::Kind::List:
                out_ += '[';
                for (std::size_t i = 0; i < value.size(); ++i) Value(value[i]);
                out_ += ']';
                return;
            case DataValue::Kind::Object:
                out_ += '{';
                for (std::size_t i = 0; i < value.size(); ++i) {
                    // Key and value are written in pairs in the object's own order.
                    Text(value.KeyAt(i), true);
                    Value(value[i]);
                }
                out_ += '}';
                return;
        }
    }

    std::string out_;
};

class Reader {
  public:
    // Keeps a view and a reference, so the bytes and the error string must outlive the reader.
    Reader(std::string_view bytes, std::string& error) : bytes_(bytes), error_(error) {}

    std::optional<DataValue> Document() {
        at_ = Magic.size();
        DataValue root;
        if (!Value(root, 0)) return std::nullopt;
        // Bytes left after the root are an error, not ignored.
        if (at_ != bytes_.size())
            return Fail(std::to_string(bytes_.size() - at_) + " bytes after the end of the data");
        return root;
    }

  private:
    // Converts to an empty optional as well as to false, so functions of either return type can
    // write `return Fail(...)`.
    struct Failure {
        template <class T>
        operator std::optional<T>() const {
            return std::nullopt;
        }
        operator bool() const { return false; }
    };

    // Reports the current position; callers that have already read the bad byte step back first.
    Failure Fail(const std::string& what) {
        error_ = "bad compiled data at byte " + std::to_string(at_) + ": " + what;
        return {};
    }
    Failure CutShort() {
        error_ = "compiled data cut short at byte " + std::to_string(at_);
        return {};
    }

    bool Byte(char& byte) {
        if (at_ >= bytes_.size()) return CutShort();
        byte = bytes_[at_++];
        return true;
    }

    // Takes at most ten bytes; if the tenth still announces more, the number is refused.
    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            char byte = 0;
            if (!Byte(byte)) return false;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return true;
        }
        return Fail("a number longer than 64 bits");
    }

    bool Text(std::string& text) {
        for (char c = 0; Byte(c);) {
            if (c == End) return true;
            // The byte after an Escape replaces it and is added unchecked, so an escaped End does
            // not close the text.
            if (c == Escape && !Byte(c)) return false;
            text += c;
        }
        // Reached only when the input runs out; Byte has already set the error.
        return false;
    }

    bool Value(DataValue& value, int depth) {
        // The root has depth 0, so values down to depth 200 are accepted.
        if (depth > MaxDepth) return Fail("nested deeper than " + std::to_string(MaxDepth));
        char tag = 0;
        if (!Byte(tag)) return false;
        switch (tag) {
            case 'n':
                value = DataValue();
                return true;
            case 'f':
            case 't':
                value = DataValue::Boolean(tag == 't');
                return true;
            case 'i': {
                std::uint64_t zigzag = 0;
                if (!Varint(zigzag)) return false;
                value = DataValue::Integer(UnZigZag(zigzag));
                return true;
            }
            case 'd': {
                std::uint64_t zigzag = 0;
                char k = 0;
                if (!Varint(zigzag) || !Byte(k)) return false;
                // Where char is signed, a byte such as FF would read as -1, pass the limit and
                // index before the table.
                const int places = static_cast<unsigned char>(k);
                if (places > MaxDecimals) {
                    --at_;
                    return Fail("a decimal with " + std::to_string(places) + " places");
                }
                value =
                    DataValue::Number(static_cast<double>(UnZigZag(zigzag)) / PowersOfTen[places]);
                return true;
            }
            case 'D': {
                double number = 0;
                // `at_` does not pass the size, so this subtraction cannot wrap round.
                if (bytes_.size() - at_ < sizeof number) return CutShort();
                std::memcpy(&number, bytes_.data() + at_, sizeof number);
                at_ += sizeof number;
                value = DataValue::Number(number);
                return true;
            }
            case '"': {
                std::string text;
                if (!Text(text)) return false;
                value = DataValue::Text(std::move(text));
                return true;
            }
            case '[':
                value = DataValue::EmptyList();
                while (true) {
                    // Only looks at the bracket; when the input has ended, the Value call below
                    // reports it as cut short.
                    if (at_ < bytes_.size() && bytes_[at_] == ']') break;
                    DataValue element;
                    if (!Value(element, depth + 1)) return false;
                    value.Append(std::move(element));
                }
                ++at_;
                return true;
            case '{':
                value = DataValue::EmptyObject();
                while (true) {
                    // Looks at the raw byte before Text removes escapes, so a key that starts with
                    // '}' is not taken for the end.
                    if (at_ < bytes_.size() && bytes_[at_] == '}') break;
                    std::string key;
                    DataValue element;
                    if (!Text(key) || !Value(element, depth + 1)) return false;
                    value.Set(std::move(key), std::move(element));
                }
                ++at_;
                return true;
            default:
                --at_;
                return Fail("unknown tag " + std::to_string(static_cast<unsigned char>(tag)));
        }
    }

    std::string_view bytes_;
    std::string& error_;
    std::size_t at_ = 0;
};

}  // namespace

// Input shorter than the mark, even empty, simply compares unequal.
bool IsCompiledDocument(std::string_view bytes) {
    return bytes.substr(0, Magic.size()) == Magic;
}

std::string EncodeDocument(const DataValue& root) {
    return Writer().Finish(root);
}

// `error` is written only on failure; after a success it keeps what it held before.
std::optional<DataValue> DecodeDocument(std::string_view bytes, std::string& error) {
    if (!IsCompiledDocument(bytes)) {
        error = "not compiled data";
        return std::nullopt;
    }
    return Reader(bytes, error).Document();
}

}  // namespace platform
