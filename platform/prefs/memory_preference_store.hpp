#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/preference_store.hpp"

namespace platform {

// A preference store that lives in memory only and is lost with the process: the default
// store before a backend installs its own, and the store tests start from. The stores that
// persist derive from it: it holds their values, and they write each change through.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    std::map<std::string, PreferenceValue> Snapshot() const override;

  protected:
    std::optional<PreferenceValue> Find(std::string_view key) const override;
    void Store(std::string_view key, PreferenceValue value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;

    // Every stored value, sorted by key, for a store that writes them all out.
    const std::map<std::string, PreferenceValue, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace platform
