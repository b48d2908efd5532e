/*
 * Indexes a pack in place: Load takes over the bytes and walks them entry by entry, storing views
 * into them rather than copies. Packed texts go into a map by path, the names from the media list
 * into a separate set. Find looks only in the map and copies the text out, while Has looks in
 * both.
 */
#include "platform/backend/web/asset_pack.hpp"

#include <cstdlib>

namespace platform::web {
namespace {

constexpr std::string_view Magic = "GAMEPACK 1\n";

// The text up to the next newline, advancing `at` past it; nullopt at the end of the data.
std::optional<std::string_view> NextLine(std::string_view data, std::size_t& at) {
    const std::size_t end = data.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = data.substr(at, end - at);
    at = end + 1;
    return line;
}

}  // namespace

bool AssetPack::Load(std::string bytes) {
    bytes_ = std::move(bytes);
    entries_.clear();
    media_.clear();
    // The view is of the member, not of the parameter, because the map and the set keep pieces of
    // it after Load returns.
    const std::string_view data = bytes_;
    if (!data.starts_with(Magic)) return false;
    std::size_t at = Magic.size();
    while (at < data.size()) {
        const auto path = NextLine(data, at);
        const auto size = NextLine(data, at);
        // An empty size line needs its own test: strtoull would read it as 0 without complaint.
        if (!path || !size || size->empty()) return false;
        char* end = nullptr;
        const std::string sizeText(*size);
        const unsigned long long length = std::strtoull(sizeText.c_str(), &end, 10);
        if (*end != '\0' || length + 1 > data.size() - at) return false;
        const std::string_view content = data.substr(at, length);
        // The extra 1 steps over the newline after the content: 5 bytes starting at 20 put the
        // next entry at 26.
        at += length + 1;
        if (*path != MediaListPath) {
            // emplace leaves an existing entry alone, so the first of two entries with the same
            // path wins.
            entries_.emplace(std::string(*path), content);
            continue;
        }
        for (std::size_t line = 0; line < content.size();) {
            std::size_t end = content.find('\n', line);
            if (end == std::string_view::npos) end = content.size();
            // Blank lines add no name, and a last line without a newline still counts.
            if (end > line) media_.insert(content.substr(line, end - line));
            line = end + 1;
        }
    }
    return true;
}

bool AssetPack::Has(std::string_view path) const {
    return entries_.contains(path) || media_.contains(path);
}

std::optional<std::string> AssetPack::Find(std::string_view path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    return std::string(it->second);
}

}  // namespace platform::web
