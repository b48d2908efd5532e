/*
 * Explains a failed parse by parsing the text again with a SAX handler that ignores the values and
 * keeps the parser's error message. DescribeJsonError runs that parse and returns what the handler
 * kept.
 */
#include "platform/data/json_error.hpp"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// Only asked after a parse failed, to say where: the parser's own message, which gives the
// line and column ("at line 3, column 5: syntax error while parsing object key - ...").
class ParseErrorCatcher final : public nlohmann::json_sax<json> {
  public:
    std::string message = "malformed JSON";

    // The value callbacks return true so that the parser goes on; false would stop it before it
    // reached the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        const std::string what = error.what();
        const std::size_t at = what.find("parse error ");
        if (at != std::string::npos)
            message = "malformed JSON " + what.substr(at + 12);
        else
            message = "malformed JSON at byte " + std::to_string(position) + ": " + what;
        return false;
    }
};

}  // namespace

std::string DescribeJsonError(const std::string& text) {
    ParseErrorCatcher catcher;
    json::sax_parse(text, &catcher);
    return catcher.message;
}

}  // namespace platform
