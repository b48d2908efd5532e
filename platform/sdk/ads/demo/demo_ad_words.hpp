#pragma once

#include <string>

namespace platform {

class World;

// Words of the demo ads (their labels, the products' texts) in both of the game's languages.
struct DemoWords {
    std::string english;
    std::string chinese;

    const std::string& In(bool chinese) const { return chinese ? this->chinese : english; }
};

// True when the game in `world` shows Chinese: the current language of its localization
// service, or without one the device's language. A real network writes its ads in the phone's
// language; the demo follows the game, so that a player meets one language on screen.
bool DemoAdsInChinese(const World& world);

}  // namespace platform
