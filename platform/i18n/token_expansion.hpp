#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/function.hpp"

namespace platform {

// Tokens in translations, the one place their syntax is defined:
//
// - "{name}" is replaced by the token's value. A name is one or more ASCII letters, digits,
//   '_', '-' or '.' ("{lvToken}", "{lv23Token}", "{0}").
// - A token with no value stays as written, braces and all, so a missing value shows.
// - "{{" and "}}" write a single "{" or "}" (to show "{lvToken}" literally: "{{lvToken}}").
// - Any other brace is plain text ("{ }", "a } b", an unclosed "{").
// - Values are inserted as they are: a value that contains "{x}" is not expanded again.

// The value of token `name`, or nullptr when it has none.
using TokenLookup = platform::Function<const std::string*(std::string_view name)>;

// `text` with its tokens replaced. `usedNames`, when given, receives the name of every
// token the text contains (with or without a value), once each, in order of appearance.
std::string ExpandTokens(std::string_view text, const TokenLookup& lookup,
                         std::vector<std::string>* usedNames = nullptr);

// True when `name` may be a token's name.
bool IsTokenName(std::string_view name);

}  // namespace platform
