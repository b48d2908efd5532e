/*
 * Hands the two pictures, their new sprites and the place of the mark to RevealThenPass.
 */
#include "levels/level28.hpp"

#include "levels/reveal_then_pass.hpp"

void Level28::CheckWinCondition() {
    RevealThenPass(*this, girl, boy, girlSprite, boySprite, target);
}
