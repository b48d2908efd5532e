#pragma once

#include <string>

namespace platform {

// Why `text` is not valid JSON, in the parser's words with the line and column ("malformed
// JSON at line 3, column 5: syntax error while parsing object key ...").
// Only meaningful for text that failed to parse.
std::string DescribeJsonError(const std::string& text);

}  // namespace platform
