#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One member of a JSON object: a string value (unescaped), or any other value kept as its JSON
// text (a number as written, true, false, null, a list or object without its whitespace).
struct FlatJsonMember {
    std::string key;
    std::string value;
    bool isString = true;
    bool operator==(const FlatJsonMember&) const = default;
};

// A JSON object read one level deep: the SDKs' stored data, whose values are strings. Keys
// unique, in ascending byte order (a key given twice keeps its last value).
using FlatJsonObject = std::vector<FlatJsonMember>;

// `text` as such an object (whitespace and a leading byte-order mark allowed); nullopt for
// anything else: not JSON, not an object, bad escapes or UTF-8, text after the end.
std::optional<FlatJsonObject> ReadFlatJson(std::string_view text);

// The object as compact JSON, keys in ascending order: {"a":"x","b":1}. Strings escaped as
// JSON needs (quote, backslash, control characters; other text as it is), bytes that are not
// UTF-8 replaced by U+FFFD.
std::string WriteFlatJson(FlatJsonObject object);

// Appends `text` as a JSON string, quoted and escaped as WriteFlatJson writes it.
void AppendJsonString(std::string& out, std::string_view text);

// The member `key`'s string value, or nullptr (missing or not a string).
const std::string* FindFlatJsonString(const FlatJsonObject& object, std::string_view key);

}  // namespace platform
