#pragma once

#include <map>
#include <string>
#include <utility>

// A table of hint texts by level number (hint 1, hint 2). Nothing in the game fills or reads
// it: the hint panel takes its texts from the localization keys Hint1_N and Hint2_N.
class TipsManager {
  public:
    std::map<int, std::pair<std::string, std::string>> tipsDictionary;

    // Loads nothing: the table stays as it is.
    void LoadTipsFromCSV(const std::string& filePath);
    // The pair stored for `levelNumber`, or two empty texts.
    std::pair<std::string, std::string> GetTipsForLevel(int levelNumber) const;
};
