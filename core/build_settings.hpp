#pragma once

#include <string>
#include <string_view>

// Settings of the build (identifiers of outside services, links), compiled in from the
// project's config/settings.json. Keys are dotted paths into that file: "ads.appId".
class BuildSettings {
  public:
    // The text at `path`; a missing key or a value that is not a string logs one error
    // line and returns an empty text.
    static std::string Text(std::string_view path);
    // True when `path` names a value.
    static bool Has(std::string_view path);
};
