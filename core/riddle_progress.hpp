#pragma once

// How far the player has come through the riddles: every registered level but the last one,
// the closing page, is a riddle, and a riddle counts once it has been solved (a skip does not
// count). Reads Data and the loaded register; main thread only.
class RiddleProgress {
  public:
    RiddleProgress() = delete;

    // The number of riddles: the register's count less the closing page; 0 without one.
    static int RiddleCount();
    // The riddles solved so far, counting `alsoSolved` (a riddle being solved right now,
    // not stored yet) as solved too; 0 counts nothing extra.
    static int SolvedCount(int alsoSolved = 0);
};
