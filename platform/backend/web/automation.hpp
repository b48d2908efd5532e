#pragma once

#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
class World;
}  // namespace platform

namespace platform::web {

// The answers behind the page's automation interface (shell/automation.js), as JSON text.
// They only read the world.

// DescribeObjects(world, query) as [{path, name, active, rect: {x, y, w, h}, text}]: rect in
// device pixels from the canvas's top-left corner (the page turns them into CSS pixels), null
// for an object without a shape; text the text it shows, or null.
std::string FindObjectsJson(const World& world, std::string_view query);

// The store as one object: integers as numbers, strings as strings; the account session
// with its secrets masked (AccountSdk::MaskSecrets).
std::string PreferencesJson(const PreferenceStore& store);

}  // namespace platform::web
