#include "platform/audio/loop_point_catalog.hpp"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/data/json_error.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {
namespace {

using nlohmann::json;

std::optional<float> Seconds(const json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_number()) return std::nullopt;
    // Seconds a float can hold: 1e39 would turn into infinity.
    const double value = it->get<double>();
    if (!(value >= 0 && value <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

LoopPoints LoopPointCatalog::Find(World& world, std::string_view clipPath) {
    const std::size_t slash = clipPath.rfind('/');
    const std::string folder(slash == std::string_view::npos ? "" : clipPath.substr(0, slash + 1));
    const std::string_view name =
        slash == std::string_view::npos ? clipPath : clipPath.substr(slash + 1);
    const Table& table = Folder(world, folder);
    const auto it = table.find(name);
    return it == table.end() ? LoopPoints{} : it->second;
}

const LoopPointCatalog::Table& LoopPointCatalog::Folder(World& world, const std::string& folder) {
    if (const auto found = folders_.find(folder); found != folders_.end()) return found->second;
    Table& table = folders_[folder];
    const std::string file = folder + "sounds.json";
    const std::optional<std::string> text =
        world.backend() ? world.backend()->ReadText(file) : std::nullopt;
    if (!text) return table;
    const json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        LogError(file + ": " + DescribeJsonError(*text) + "; no loop points");
        return table;
    }
    if (!document.is_object()) {
        LogError(file + ": expected an object of clip names; no loop points");
        return table;
    }
    for (const auto& [name, entry] : document.items()) {
        const std::optional<float> start =
            entry.is_object() ? Seconds(entry, "loopStart") : std::nullopt;
        const std::optional<float> end =
            entry.is_object() ? Seconds(entry, "loopEnd") : std::nullopt;
        if (!start || !end) {
            LogError(file + ": \"" + name +
                     "\" needs \"loopStart\" and \"loopEnd\" in seconds (finite numbers >= 0); it "
                     "loops whole");
            continue;
        }
        table[name] = LoopPoints{*start, *end};
    }
    return table;
}

}  // namespace platform
