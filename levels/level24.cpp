/*
 * Defines an empty check, so checking this level gives no verdict.
 */
#include "levels/level24.hpp"

void Level24::CheckWinCondition() {}
