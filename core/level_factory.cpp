/*
 * Keeps the table from level number to template that LevelPrefabRegister fills and LevelManager
 * draws on, reached through levelPrefabs() so that the map is built on first use.
 */
#include "core/level_factory.hpp"

#include <mutex>
#include <string>
#include <utility>

#include "core/singleton_registry.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

std::map<int, platform::TemplateRef>& LevelFactory::levelPrefabs() {
    static std::map<int, platform::TemplateRef> map;
    // The map lives for the run; a test that starts a fresh run forgets it with the managers.
    static std::once_flag once;
    // Runs once, so repeated lookups do not pile up reset actions.
    std::call_once(once, [] { SingletonRegistry::Add([] { map.clear(); }); });
    return map;
}

void LevelFactory::RegisterLevelPrefab(int levelNumber, platform::TemplateRef prefab) {
    levelPrefabs().try_emplace(levelNumber, std::move(prefab));
}

bool LevelFactory::IsRegistered(int levelNumber) {
    return levelPrefabs().count(levelNumber) > 0;
}

platform::GameObject* LevelFactory::CreateLevelInstance(int levelNumber,
                                                        platform::GameObject* target) {
    auto found = levelPrefabs().find(levelNumber);
    if (found == levelPrefabs().end()) {
        platform::LogError("没有找到对应的 Level prefab : " + std::to_string(levelNumber));
        return nullptr;
    }
    // A number registered with a null template ends here without a log line, unlike an unknown
    // number.
    if (!found->second) return nullptr;
    // Without a target the current world is used; with neither, nothing is built.
    platform::World* world = target ? &target->world() : platform::World::CurrentOrNull();
    if (!world) return nullptr;
    return world->Instantiate(*found->second, target);
}
