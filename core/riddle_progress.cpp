/*
 * Counts riddles and solved ones afresh from the register and Data on each call: 10 registered
 * levels give 9 riddles.
 */
#include "core/riddle_progress.hpp"

#include <algorithm>

#include "core/data.hpp"
#include "core/level_prefab_register.hpp"

int RiddleProgress::RiddleCount() {
    return std::max(0, LevelPrefabRegister::LevelCount() - 1);
}

int RiddleProgress::SolvedCount(int alsoSolved) {
    int solved = 0;
    for (int level = 1; level <= RiddleCount(); ++level)
        solved += level == alsoSolved || Data::GetLevelSolved(level);
    return solved;
}
