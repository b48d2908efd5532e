#pragma once

// One value of config/settings.json, as the build compiles it in: its dotted path ("ads.appId")
// and its text, nullptr for a value that is no text (an object). The table ends with a row
// whose path is nullptr.
struct BuildSettingRow {
    const char* path;
    const char* text;
};

extern const BuildSettingRow kBuildSettingRows[];
