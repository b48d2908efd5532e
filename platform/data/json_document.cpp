/*
 * Turns JSON text into a tree of DataValue. ParseJson runs nlohmann's parser, and Convert copies
 * the result node by node, so no nlohmann type reaches the caller. Only when the parse fails does
 * DescribeJsonError read the text a second time, to say where it went wrong.
 */
#include "platform/data/json_document.hpp"

#include <nlohmann/json.hpp>

#include "platform/data/json_error.hpp"

namespace platform {
namespace {

using nlohmann::json;

DataValue Convert(const json& value) {
    switch (value.type()) {
        case json::value_t::boolean:
            return DataValue::Boolean(value.get<bool>());
        case json::value_t::number_integer:
            return DataValue::Integer(value.get<std::int64_t>());
        // The parser gives integers without a minus sign as unsigned: 5 becomes Integer(5), while
        // 9223372036854775808, one above INT64_MAX, becomes a double.
        case json::value_t::number_unsigned: {
            const std::uint64_t number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(INT64_MAX))
                return DataValue::Number(static_cast<double>(number));
            return DataValue::Integer(static_cast<std::int64_t>(number));
        }
        case json::value_t::number_float:
            return DataValue::Number(value.get<double>());
        case json::value_t::string:
            return DataValue::Text(value.get<std::string>());
        case json::value_t::array: {
            DataValue list = DataValue::EmptyList();
            for (const json& element : value) list.Append(Convert(element));
            return list;
        }
        case json::value_t::object: {
            DataValue object = DataValue::EmptyObject();
            for (const auto& [key, member] : value.items()) object.Set(key, Convert(member));
            return object;
        }
        default:
            return DataValue();
    }
}

}  // namespace

std::optional<DataValue> ParseJson(const std::string& text, std::string& error) {
    // The last argument turns exceptions off: bad text gives a discarded value, which must be
    // caught before Convert, whose default branch would return an ordinary DataValue for it.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = DescribeJsonError(text);
        return std::nullopt;
    }
    return Convert(document);
}

}  // namespace platform
