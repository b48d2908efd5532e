#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/data_template.hpp"
#include "platform/engine/function.hpp"

namespace platform {

// Reads the text of a file under assets/ by its relative path ("Prefabs/Level1.json");
// nullopt when there is no such file.
using TextReader = platform::Function<std::optional<std::string>(std::string_view path)>;

// What a TemplateCache shares with its scene sources: the loaded templates by path, and the
// chain of files being loaded right now (to tell nesting cycles from finished templates).
class TemplateStore {
  public:
    explicit TemplateStore(TextReader reader) : reader_(std::move(reader)) {}

    enum class Status {
        Loaded,   // `loaded` is ready
        Loading,  // `loaded` is still being loaded, further up the chain (only when !nested)
        Missing,  // no such file; nothing was logged
        Failed,   // the file is bad; its error lines have been logged
        Cycle,    // nesting it would nest it in itself; `chain` names the files; nothing logged
        TooDeep,  // the chain of files is longer than MaxChain; nothing logged
    };
    struct Result {
        Status status;
        std::shared_ptr<DataTemplate> loaded;
        std::string chain;
    };
    static constexpr std::size_t MaxChain = 32;

    // The template at `path`, loading it now unless it has been loaded. `nested`: it is to be
    // copied into the file being loaded (so one still loading is a cycle); otherwise it is only
    // referred to (a template field), and one still loading is fine.
    Result Get(const std::string& path, bool nested);

    void Clear() { loaded_.clear(); }
    std::size_t LoadedCount() const { return loaded_.size(); }

  private:
    TextReader reader_;
    std::unordered_map<std::string, std::shared_ptr<DataTemplate>> loaded_;
    std::vector<std::pair<std::string, std::shared_ptr<DataTemplate>>> loading_;
};

}  // namespace platform
