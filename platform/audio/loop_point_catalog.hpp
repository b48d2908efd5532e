#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/world_system.hpp"

namespace platform {

// A clip's loop section in seconds; end <= start means the whole clip.
struct LoopPoints {
    float start = 0;
    float end = 0;
};

// The loop points of the clips of each sound folder, read once per world from the folder's
// sounds.json through the backend:
//   { "bgm1": {"loopStart": 0.5, "loopEnd": 15.86}, ... }
// keyed by clip name. A folder without the file has none; a malformed file, or a bad entry,
// is logged once (naming the file and the entry) and then ignored.
class LoopPointCatalog : public WorldSystem {
  public:
    // The loop points of the clip at `clipPath` ("Sounds/bgm1"), or none (0, 0).
    LoopPoints Find(World& world, std::string_view clipPath);

  private:
    using Table = std::map<std::string, LoopPoints, std::less<>>;
    const Table& Folder(World& world, const std::string& folder);

    std::map<std::string, Table, std::less<>> folders_;
};

}  // namespace platform
