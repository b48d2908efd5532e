#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One value of a data file (a scene, a template, a text table) as the readers see it, however
// the file was stored: JSON text in the native build, the compact compiled form in the browser
// (see compiled_document.hpp). An object's keys are unique and in ascending byte order, which
// is the order readers visit them in (and so the order of their error lines).
class DataValue {
  public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, List, Object };

    DataValue() = default;
    static DataValue Boolean(bool value);
    static DataValue Integer(std::int64_t value);
    static DataValue Number(double value);
    static DataValue Text(std::string value);
    static DataValue EmptyList();
    static DataValue EmptyObject();

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInt() const { return kind_ == Kind::Int; }
    bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // The value of its kind; false, 0 or "" for a value of another kind.
    bool AsBool() const { return kind_ == Kind::Bool && integer_ != 0; }
    std::int64_t AsInt() const { return kind_ == Kind::Int ? integer_ : 0; }
    // Any number, an integer converted.
    double AsDouble() const;
    const std::string& AsString() const { return text_; }

    // A list's elements or an object's values: how many, and one by index.
    std::size_t size() const { return items_.size(); }
    const DataValue& operator[](std::size_t index) const { return items_[index]; }
    // An object's key of the value at `index`.
    const std::string& KeyAt(std::size_t index) const { return keys_[index]; }
    // An object's value for `key`, or nullptr (also when this is no object).
    const DataValue* Find(std::string_view key) const;

    // An object's keys and values in order: for (const auto& [key, value] : object.Members()).
    struct Member {
        const std::string& key;
        const DataValue& value;
    };
    class Members {
      public:
        class Iterator {
          public:
            Iterator(const DataValue& owner, std::size_t index) : owner_(&owner), index_(index) {}
            Member operator*() const { return {owner_->keys_[index_], owner_->items_[index_]}; }
            Iterator& operator++() {
                ++index_;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return index_ != other.index_; }

          private:
            const DataValue* owner_;
            std::size_t index_;
        };
        explicit Members(const DataValue& owner) : owner_(owner) {}
        Iterator begin() const { return {owner_, 0}; }
        Iterator end() const { return {owner_, owner_.keys_.size()}; }

      private:
        const DataValue& owner_;
    };
    Members members() const { return Members(*this); }

    // Building: a list grows at its end; an object keeps its keys in order, and a key given
    // again replaces its value.
    void Append(DataValue value) { items_.push_back(std::move(value)); }
    void Set(std::string key, DataValue value);

    bool operator==(const DataValue& other) const = default;

  private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;  // Bool and Int
    double number_ = 0;         // Float
    std::string text_;          // String
    std::vector<std::string> keys_;
    std::vector<DataValue> items_;
};

// How a value reads in an error line: "null", "true", "3", "2.5", "a string", "a list",
// "an object".
std::string DescribeValue(const DataValue& value);

}  // namespace platform
