/*
 * Answers lookups by walking the compiled-in table row by row until a path matches or the closing
 * null row is met.
 */
#include "core/build_settings.hpp"

#include "core/build_setting_rows.hpp"
#include "platform/engine/log.hpp"

namespace {

const BuildSettingRow* Find(std::string_view path) {
    for (const BuildSettingRow* row = kBuildSettingRows; row->path; ++row)
        if (path == row->path) return row;
    return nullptr;
}

}  // namespace

std::string BuildSettings::Text(std::string_view path) {
    const BuildSettingRow* row = Find(path);
    if (!row || !row->text) {
        platform::LogError("Build setting '" + std::string(path) + "' is missing or not a text");
        return {};
    }
    return row->text;
}

bool BuildSettings::Has(std::string_view path) {
    // Also true for an object's row, for which Text logs an error and returns an empty string.
    return Find(path) != nullptr;
}
