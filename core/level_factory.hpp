#pragma once

#include <map>

#include "platform/engine/game_object.hpp"
#include "platform/engine/template.hpp"

// Maps level numbers to level templates and creates levels from them. Filled once, when the
// play scene's LevelPrefabRegister is created, and kept for the rest of the run. Main thread
// only.
class LevelFactory {
  public:
    LevelFactory() = delete;

    // Adds the pair unless `levelNumber` is already registered: the first registration of a
    // number wins and later ones are ignored without a message. A null template is kept as
    // registered too (creating it then builds nothing).
    static void RegisterLevelPrefab(int levelNumber, platform::TemplateRef prefab);

    // A copy of the template registered for `levelNumber`, built under `target` (the
    // template's transform taken as local to it), with its creation hooks run during this
    // call. An unregistered number logs "没有找到对应的 Level prefab : <number>" as an error
    // and returns nullptr.
    static platform::GameObject* CreateLevelInstance(int levelNumber, platform::GameObject* target);

    static bool IsRegistered(int levelNumber);

  private:
    static std::map<int, platform::TemplateRef>& levelPrefabs();
};
