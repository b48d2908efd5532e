/*
 * Builds JSON text by appending to one string, for two questions: which objects match a query, and
 * what the preference store holds. Both functions walk a list obtained from the engine, write the
 * punctuation by hand and pass names, keys and texts through the shared quoting helper. Neither
 * keeps anything between calls, so each answer is built anew.
 */
#include "platform/backend/web/automation.hpp"

#include <charconv>
#include <cstdint>

#include "platform/data/flat_json.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/object_query.hpp"
#include "platform/engine/world.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/account_sdk.hpp"

namespace platform::web {
namespace {

void AppendQuoted(std::string& out, std::string_view text) {
    AppendJsonString(out, text);
}

void AppendNumber(std::string& out, float value) {
    out += FixedText(value, 2);
}

}  // namespace

std::string FindObjectsJson(const World& world, std::string_view query) {
    const float screenHeight = static_cast<float>(world.Screen().height);
    std::string out = "[";
    for (const ObjectDescription& object : DescribeObjects(world, query)) {
        // A length above 1 means that something already follows the opening bracket, so only the
        // first object goes without a comma.
        if (out.size() > 1) out += ',';
        out += "{\"path\":";
        AppendQuoted(out, object.path);
        out += ",\"name\":";
        AppendQuoted(out, object.name);
        out += object.active ? ",\"active\":true" : ",\"active\":false";
        out += ",\"rect\":";
        if (const auto& r = object.screenRect) {
            // Screen pixels are y-up from the bottom edge; the page counts from the top.
            out += "{\"x\":";
            AppendNumber(out, r->x);
            out += ",\"y\":";
            // The page wants the distance from the top to the rectangle's upper edge, which is y
            // plus height here: on a screen 800 high, y 100 and height 50 give 650.
            AppendNumber(out, screenHeight - (r->y + r->height));
            out += ",\"w\":";
            AppendNumber(out, r->width);
            out += ",\"h\":";
            AppendNumber(out, r->height);
            out += '}';
        } else {
            out += "null";
        }
        out += ",\"text\":";
        // An object without text gives null, which a reader can tell from one that shows an empty
        // text.
        if (object.text) {
            AppendQuoted(out, *object.text);
        } else {
            out += "null";
        }
        out += '}';
    }
    out += ']';
    return out;
}

std::string PreferencesJson(const PreferenceStore& store) {
    std::string out = "{";
    for (const auto& [key, value] : store.Snapshot()) {
        if (out.size() > 1) out += ',';
        AppendQuoted(out, key);
        out += ':';
        // Any script of the page can read this: the account's token stays inside.
        if (key == AccountSdk::SessionKey && !value.isInt) {
            AppendQuoted(out, AccountSdk::MaskSecrets(value.text));
            // Skips the general path below, which would append the unmasked text as a second
            // value.
            continue;
        }
        // A damaged integer is shown as the text it holds.
        std::int32_t parsed = 0;
        const char* end = value.text.data() + value.text.size();
        const auto [stop, error] = std::from_chars(value.text.data(), end, parsed);
        // The whole text has to parse: "12x" stops before the x and "3000000000" does not fit in
        // 32 bits, so both are written as quoted strings.
        if (value.isInt && error == std::errc() && stop == end) {
            out += value.text;
        } else {
            AppendQuoted(out, value.text);
        }
    }
    out += '}';
    return out;
}

}  // namespace platform::web
