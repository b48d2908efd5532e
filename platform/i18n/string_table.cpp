#include "platform/i18n/string_table.hpp"

#include <nlohmann/json.hpp>

#include "platform/data/json_error.hpp"
#include "platform/engine/log.hpp"

namespace platform {

bool StringTable::AddFile(std::string_view fileName, const std::string& text) {
    using nlohmann::json;
    const std::string file(fileName);
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        LogError(file + ": " + DescribeJsonError(text) + "; its texts are missing");
        return false;
    }
    if (!document.is_object()) {
        LogError(file + ": expected an object of key -> text; its texts are missing");
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            LogError(file + ": the text of \"" + key + "\" is not a string; skipped");
            continue;
        }
        if (const auto seen = sourceOf_.find(key); seen != sourceOf_.end())
            LogWarning(file + ": \"" + key + "\" is also in " + seen->second +
                       "; this one is used");
        entries_[key] = value.get<std::string>();
        sourceOf_[key] = file;
    }
    return true;
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform
