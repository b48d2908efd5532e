/*
 * Gives LevelBase's pure virtual check an empty body, so Level30 can be instantiated.
 */
#include "levels/level30.hpp"

void Level30::CheckWinCondition() {}
