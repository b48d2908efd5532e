#pragma once

#include <string>

#include "platform/engine/component.hpp"

// Words that must be true for every player at the end of the game, on an object with a
// LocalizedText: each time the object is enabled, the text takes `allSolvedKey` when every
// riddle has been solved and `someLeftKey` when some were skipped (or never reached), with
// the tokens {solved}, {riddles} and {left} filled in (RiddleProgress). On the last riddle
// itself (`countsTheLevelOnScreen`), the current level counts as solved: the words are shown
// as it is being solved, before it is stored. Without a LocalizedText, nothing happens.
class RiddleTally : public platform::Component {
    PLATFORM_COMPONENT(RiddleTally, platform::Component)
  public:
    std::string allSolvedKey;             // data
    std::string someLeftKey;              // data
    bool countsTheLevelOnScreen = false;  // data

    void OnEnable() override;
};
