/*
 * Feeds the scene's level list into LevelFactory at creation and reports its length as the game's
 * level count.
 */
#include "core/level_prefab_register.hpp"

#include "core/level_factory.hpp"

int LevelPrefabRegister::LevelCount() {
    LevelPrefabRegister* self = Instance();
    return self ? static_cast<int>(self->levelPrefabs.size()) : 0;
}

void LevelPrefabRegister::Awake() {
    for (const LevelPrefab& entry : levelPrefabs)
        LevelFactory::RegisterLevelPrefab(entry.levelNumber, entry.prefab);
}
