#pragma once

#include <vector>

#include "core/singleton.hpp"
#include "platform/engine/template.hpp"

// The play scene's list of levels. When it is created it registers every entry with
// LevelFactory, first to last (for a number listed twice the earlier entry wins). The
// length of the list is the game's number of levels (the count), duplicates included.
class LevelPrefabRegister : public Singleton<LevelPrefabRegister> {
    PLATFORM_COMPONENT(LevelPrefabRegister, Singleton<LevelPrefabRegister>)
  public:
    // One level of the game (scene data).
    struct LevelPrefab {
        int levelNumber = 0;           // 1-based
        platform::TemplateRef prefab;  // the level's template
    };

    // The levels, in registration order (scene data).
    std::vector<LevelPrefab> levelPrefabs;

    // The count: the length of levelPrefabs of the manager in use, 0 when there is none.
    static int LevelCount();

    // Creation hook: registers the list.
    void Awake() override;
};
