#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The translations of one language: key -> text. Filled from table files, flat JSON objects
// of strings:
//   { "Play": "Play", "Level": "Level {lvToken}" }
// Main thread only.
class StringTable {
  public:
    // Adds the entries of the table file `fileName` whose content is `text`. A malformed file,
    // or an entry whose value is not a string, is logged as an error naming the file (and the
    // line, or the key) and skipped; the good entries are kept. A key already present is
    // replaced, with a warning naming both. Returns false when the file could not be read at
    // all.
    bool AddFile(std::string_view fileName, const std::string& text);

    // The text of `key`, or nullptr when the table has none.
    const std::string* Find(std::string_view key) const;
    std::size_t size() const { return entries_.size(); }

  private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::map<std::string, std::string, std::less<>> sourceOf_;  // key -> file it came from
};

}  // namespace platform
