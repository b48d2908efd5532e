#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::web {

// The game's text assets (scenes, templates, localization tables, SVG pictures) packed by
// the build into one file, assets.pack, that the page downloads before the game starts:
// fewer requests than one per file, and no virtual file system in the download.
//
// Format (written by write_asset_pack.py): the line "GAMEPACK 1", then per file the line of its
// path under assets/, the line of its size in bytes, and that many bytes followed by "\n".
// The entry MediaListPath lists, one path a line, the files the page fetches by URL (images,
// sounds), so that C++ knows at once which exist. An SVG picture's entry holds only its root
// element, closed at once: its shape, which the layout reads; the page fetches the picture by
// URL. Entries of a further pack (demo.pack) may follow the first pack's, with no line of
// their own before them.
class AssetPack {
  public:
    static constexpr std::string_view MediaListPath = ".media";

    AssetPack() = default;
    AssetPack(const AssetPack&) = delete;  // entries point into bytes_
    AssetPack& operator=(const AssetPack&) = delete;

    // Takes the pack's bytes. Returns false (and keeps the entries read before the damage)
    // when the data does not follow the format.
    bool Load(std::string bytes);

    // The text of `path` ("Scenes/Main.json"), nullopt when the pack has no such file.
    std::optional<std::string> Find(std::string_view path) const;
    // Whether assets/<path> is there: a packed text file or a listed media file.
    bool Has(std::string_view path) const;
    std::size_t size() const { return entries_.size(); }

  private:
    std::string bytes_;
    std::map<std::string, std::string_view, std::less<>> entries_;
    std::set<std::string_view, std::less<>> media_;
};

}  // namespace platform::web
