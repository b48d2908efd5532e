#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// Shows `objects` one after another on Play: the first at once, each next one `interval`
// seconds (real time) after the one before. For a little count-off that celebrates an answer
// where the player is looking (the chicks numbered one to five) before the success card.
// The objects are inactive in the template; a second Play while one runs does nothing.
class ShowInTurn : public platform::Component {
    PLATFORM_COMPONENT(ShowInTurn, platform::Component)
  public:
    std::vector<platform::Ref<platform::GameObject>> objects;
    float interval = 0.12f;  // seconds between two objects; 0 shows them all at once

    void Play();
    // How many of `objects` Play has shown so far.
    std::size_t Shown() const { return shown_; }

  private:
    void ShowNext();

    bool playing_ = false;
    std::size_t shown_ = 0;
};
