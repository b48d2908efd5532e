/*
 * Parses table files into one language's key-to-text map and answers look-ups from it. Files add
 * up in the same map, so the order of the AddFile calls decides which text a shared key ends up
 * with.
 */
#include "platform/i18n/string_table.hpp"

#include "platform/data/document_reader.hpp"
#include "platform/engine/log.hpp"

namespace platform {

bool StringTable::AddFile(std::string_view fileName, const std::string& text) {
    const std::string file(fileName);
    std::string error;
    const std::optional<DataValue> document = ReadDocument(text, error);
    if (!document) {
        LogError(file + ": " + error + "; its texts are missing");
        return false;
    }
    if (!document->IsObject()) {
        LogError(file + ": expected an object of key -> text; its texts are missing");
        return false;
    }
    for (const auto& [key, value] : document->members()) {
        if (!value.IsString()) {
            LogError(file + ": the text of \"" + key + "\" is not a string; skipped");
            continue;
        }
        // Must run before the assignments below, while sourceOf_ still names the earlier file.
        if (const auto seen = sourceOf_.find(key); seen != sourceOf_.end())
            LogWarning(file + ": \"" + key + "\" is also in " + seen->second +
                       "; this one is used");
        entries_[key] = value.AsString();
        sourceOf_[key] = file;
    }
    return true;
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    // Points into the map, so the text behind it changes if a later AddFile replaces the key.
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform
