/*
 * Explains why a JSON text failed to parse, by running the library's event parser over it with a
 * handler that ignores the values and keeps the error's text.
 */
#include "platform/i18n/json_error.hpp"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// Parses again without building anything, only to hear where the parser gave up.
class ParseErrorCatcher final : public nlohmann::json_sax<json> {
  public:
    // Stays the answer when the parser reports no error, so valid text gets this message too.
    std::string message = "malformed JSON";

    // True means "go on". A false from one of these would end the parse early, before a later
    // error could be reported.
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
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Copied into a string because the exception belongs to the parser and may not outlive
        // this call.
        message = std::string("malformed JSON: ") + error.what();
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
