/*
 * Makes, searches and describes the values of a data file. Each factory sets the kind and at most
 * one payload member and leaves the rest at their defaults, so the memberwise == compares values
 * correctly. An object is two parallel vectors, keys_ in ascending order and items_ at the same
 * indexes: Set keeps them in step, and Find needs the order for its binary search.
 */
#include "platform/data/data_value.hpp"
#include "platform/engine/number_text.hpp"

#include <algorithm>

namespace platform {

DataValue DataValue::Boolean(bool value) {
    DataValue made;
    made.kind_ = Kind::Bool;
    // Shares integer_ with Int, but the kinds differ, so Boolean(true) and Integer(1) are not
    // equal.
    made.integer_ = value ? 1 : 0;
    return made;
}

DataValue DataValue::Integer(std::int64_t value) {
    DataValue made;
    made.kind_ = Kind::Int;
    made.integer_ = value;
    return made;
}

DataValue DataValue::Number(double value) {
    DataValue made;
    made.kind_ = Kind::Float;
    made.number_ = value;
    return made;
}

DataValue DataValue::Text(std::string value) {
    DataValue made;
    made.kind_ = Kind::String;
    made.text_ = std::move(value);
    return made;
}

DataValue DataValue::EmptyList() {
    DataValue made;
    made.kind_ = Kind::List;
    return made;
}

DataValue DataValue::EmptyObject() {
    DataValue made;
    made.kind_ = Kind::Object;
    return made;
}

double DataValue::AsDouble() const {
    // Integers beyond 2^53 in magnitude may be rounded here.
    if (kind_ == Kind::Int) return static_cast<double>(integer_);
    return kind_ == Kind::Float ? number_ : 0;
}

const DataValue* DataValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    const auto at =
        std::lower_bound(keys_.begin(), keys_.end(), key,
                         [](const std::string& a, std::string_view b) { return a < b; });
    // lower_bound gives the first key not less than the one sought, which may be a larger one: "b"
    // among "a" and "c" lands on "c".
    if (at == keys_.end() || *at != key) return nullptr;
    return &items_[static_cast<std::size_t>(at - keys_.begin())];
}

void DataValue::Set(std::string key, DataValue value) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    // Taken before the insert into keys_, which invalidates `at`; items_ then gets its value at
    // the same place.
    const std::size_t index = static_cast<std::size_t>(at - keys_.begin());
    if (at != keys_.end() && *at == key) {
        items_[index] = std::move(value);
        return;
    }
    keys_.insert(at, std::move(key));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

std::string DescribeValue(const DataValue& value) {
    switch (value.kind()) {
        case DataValue::Kind::Null:
            return "null";
        case DataValue::Kind::Bool:
            return value.AsBool() ? "true" : "false";
        case DataValue::Kind::Int:
            return std::to_string(value.AsInt());
        case DataValue::Kind::Float: {
            return GeneralText(value.AsDouble(), 6);
        }
        case DataValue::Kind::String:
            return "a string";
        case DataValue::Kind::List:
            return "a list";
        case DataValue::Kind::Object:
            return "an object";
    }
    // Reached only when the kind is none of the enumerators, since each case above returns.
    return "a value of another kind";
}

}  // namespace platform
