#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/memory_preference_store.hpp"

namespace platform {

// A preference store kept in one file (native builds). Every change is on disk when the call
// returns: the whole store is written to "<path>.tmp" in the same directory, flushed, renamed
// over the file and the directory flushed, so a crash at any moment leaves either the old or
// the new file, never a mix.
//
// The file is JSON Lines, one entry per line, sorted by key: ["Coins",25] for an integer,
// ["SignInStartDate","20240105"] for a string. One line per entry means a damaged line costs
// only its own entry; JSON escaping keeps any key or string (newlines too) on one line.
class FilePreferenceStore : public MemoryPreferenceStore {
  public:
    // Opens the store at `path` and reads it. A missing file is an empty store (a fresh
    // install) and logs nothing. An unreadable file, or one with damaged lines, logs one error
    // line naming the file and what is wrong, and the store starts from the entries it could
    // read; the next change rewrites the file from those.
    explicit FilePreferenceStore(std::string path);
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    const std::string& Path() const { return path_; }

  protected:
    // Each of these writes the file; when writing fails it logs one error line and the change
    // stays in memory (a later successful write carries it to disk).
    void Store(std::string_view key, PreferenceValue value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;

  private:
    void Load();
    void Save() const;

    std::string path_;
};

}  // namespace platform
