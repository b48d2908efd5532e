/*
 * Looks up hint texts by level with find, so asking for a missing level adds no entry.
 */
#include "ui/tips_manager.hpp"

void TipsManager::LoadTipsFromCSV(const std::string&) {}

std::pair<std::string, std::string> TipsManager::GetTipsForLevel(int levelNumber) const {
    const auto found = tipsDictionary.find(levelNumber);
    return found == tipsDictionary.end() ? std::pair<std::string, std::string>{} : found->second;
}
