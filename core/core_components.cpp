/*
 * Describes the core game classes to the data registry under fixed names, so that scene data can
 * fill the listed fields and event bindings can call the listed methods.
 */
#include "core/core_components.hpp"

#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "platform/data/registry.hpp"

using platform::Registry;

void RegisterCoreComponents() {
    // Describes one entry of the level list, pairing a level number with its template; the size of
    // that list is the upper limit Data::LevelIndex uses.
    Registry::Struct<LevelPrefabRegister::LevelPrefab>("LevelPrefab")
        .Field("levelNumber", &LevelPrefabRegister::LevelPrefab::levelNumber)
        .Field("prefab", &LevelPrefabRegister::LevelPrefab::prefab);
    Registry::Component<LevelPrefabRegister>("LevelPrefabRegister")
        .Field("levelPrefabs", &LevelPrefabRegister::levelPrefabs);

    // Methods only: scene data can place this component but presets no values on it.
    Registry::Component<LevelManager>("LevelManager")
        .Method("UnlockLevel", &LevelManager::UnlockLevel)
        .Method("LoadLevel", &LevelManager::LoadLevel);

    // Unlike LevelManager, this one also exposes two fields, so data can give them starting
    // values.
    Registry::Component<GameManager>("GameManager")
        .Field("errorCount", &GameManager::errorCount)
        .Field("isErrorVideoPlayed", &GameManager::isErrorVideoPlayed)
        .Method("StartGame", &GameManager::StartGame)
        .Method("OpenLevel", &GameManager::OpenLevel)
        .Method("CompleteLevel", &GameManager::CompleteLevel)
        .Method("EnterNextLevel", &GameManager::EnterNextLevel)
        .Method("SkipCurrentLevel", &GameManager::SkipCurrentLevel)
        .Method("SpendCoins", &GameManager::SpendCoins)
        .Method("ShowErrorTips", &GameManager::ShowErrorTips)
        .Method("ResetErrorChance", &GameManager::ResetErrorChance);
}
