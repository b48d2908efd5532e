/*
 * Splits a clip path into folder and name, then looks the name up in a table built from that
 * folder's sounds.json. The table enters folders_ before the file is read, so a missing or
 * malformed file is remembered as an empty table and not tried again. Whatever cannot be found or
 * read falls back to 0, 0, the whole clip.
 */
#include "platform/audio/loop_point_catalog.hpp"

#include <limits>

#include "platform/data/document_reader.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {
namespace {

std::optional<float> Seconds(const DataValue& entry, const char* field) {
    const DataValue* it = entry.Find(field);
    if (!it || !it->IsNumber()) return std::nullopt;
    // Seconds a float can hold: 1e39 would turn into infinity.
    const double value = it->AsDouble();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused along
    // with negatives and values too large for a float.
    if (!(value >= 0 && value <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

LoopPoints LoopPointCatalog::Find(World& world, std::string_view clipPath) {
    const std::size_t slash = clipPath.rfind('/');
    // The slash stays with the folder: "Sounds/bgm1" splits into "Sounds/" and "bgm1", so Folder
    // can append the file name directly.
    const std::string folder(slash == std::string_view::npos ? "" : clipPath.substr(0, slash + 1));
    const std::string_view name =
        slash == std::string_view::npos ? clipPath : clipPath.substr(slash + 1);
    const Table& table = Folder(world, folder);
    const auto it = table.find(name);
    return it == table.end() ? LoopPoints{} : it->second;
}

const LoopPointCatalog::Table& LoopPointCatalog::Folder(World& world, const std::string& folder) {
    if (const auto found = folders_.find(folder); found != folders_.end()) return found->second;
    // std::map keeps its elements in place as others are added, so the reference returned here
    // stays valid when more folders load.
    Table& table = folders_[folder];
    const std::string file = folder + "sounds.json";
    const std::optional<std::string> text =
        world.backend() ? world.backend()->ReadText(file) : std::nullopt;
    if (!text) return table;
    std::string error;
    const std::optional<DataValue> document = ReadDocument(*text, error);
    if (!document) {
        LogError(file + ": " + error + "; no loop points");
        return table;
    }
    if (!document->IsObject()) {
        LogError(file + ": expected an object of clip names; no loop points");
        return table;
    }
    for (const auto& [name, entry] : document->members()) {
        const std::optional<float> start =
            entry.IsObject() ? Seconds(entry, "loopStart") : std::nullopt;
        const std::optional<float> end =
            entry.IsObject() ? Seconds(entry, "loopEnd") : std::nullopt;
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
