#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_value.hpp"

namespace platform {

// The compact form the browser build reads its data files in, written at build time by
// tools/data_compiler from the JSON files the native build reads (so that no JSON parser
// goes to the browser). JSON's shape with its numbers already read, chosen because it packs
// smaller under gzip than forms with length prefixes or a table of strings:
//
//   "\0GD1" value               magic (no JSON text starts with a zero byte), the root
//
// A value: 'n' null, 'f' false, 't' true; 'i' an integer (zigzag LEB128 varint); 'd' a
// decimal, a mantissa (zigzag varint) and a byte k, the number mantissa / 10^k (k <= 22);
// 'D' any other double (8 bytes, little-endian); '"' a string, its bytes ended by a zero byte;
// '[' values ']'; '{' key value ... '}', each key its bytes ended by a zero byte. In strings
// and keys byte 1 takes the next byte as it is (a zero byte, a 1, a key's leading '}').
bool IsCompiledDocument(std::string_view bytes);
std::string EncodeDocument(const DataValue& root);
// The document, or nullopt with `error` saying what is wrong and where ("compiled data cut
// short at byte 120"). Bad bytes of any kind give an error, never a crash.
std::optional<DataValue> DecodeDocument(std::string_view bytes, std::string& error);

}  // namespace platform
