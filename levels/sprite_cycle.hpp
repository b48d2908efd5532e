#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"

// A picture that moves in a loop of still frames, like a flip book (a skipping rope that
// turns: rope down, rope up). Drives the Image on its own object: Play shows the second
// frame at once and then steps through `frames` every `seconds` (real time) until Stop, which
// puts the first frame back. With fewer than two frames nothing moves.
class SpriteCycle : public platform::Component {
    PLATFORM_COMPONENT(SpriteCycle, platform::Component)
  public:
    // The sprites in order; the first is the picture at rest.
    std::vector<std::string> frames;
    // How long each frame shows, in seconds of real time. Default 0.18.
    float seconds = 0.18f;

    // Starts the loop (a play while playing goes on as it is).
    void Play();
    // Stops the loop and shows the first frame.
    void Stop();
    bool IsPlaying() const { return playing_; }

    void Update() override;
    void OnDisable() override;

  private:
    void Show(std::size_t index);

    bool playing_ = false;
    std::size_t index_ = 0;
    float shownFor_ = 0;
};
