#pragma once

#include <cstdint>
#include <string>

// A soak run: the game played by a RandomPlayer for a number of frames on the headless
// backend, from a fresh install, checking it every frame.
//
// The run is cut into ten equal parts. Each part is a new start of the game on the same
// stored progress (a new world, as a reload of the page), opening the next of the game's
// scenes in turn: the splash scene, the play scene, the demonstration scene, the splash
// scene... so the first and the last part both open the splash scene, whose flow may go on
// to the play scene. After every frame: the stored coins are 0 or more, the stored level is
// within the play scene's levels, and no error line was logged. The heap in use is taken
// when each part's scene has loaded (after one visit of every scene, so that the loaded
// templates are cached); the last part's may exceed the first part's by HeapSlack at most.
struct SoakOptions {
    std::uint64_t seed = 1;
    long frames = 6000;  // at least 10
    double secondsPerFrame = 1.0 / 60.0;
    std::string assets = "assets";
};

// Allowed heap growth from the first part to the last, in bytes.
constexpr long long HeapSlack = 64 * 1024;

// Runs the soak and prints what it does, every fault with its frame, and the figures
// (frames, gestures, answers, heap at the first and the last part). Returns 0 when every
// check held, 1 otherwise. The seed it prints plays the same run again.
int RunSoak(const SoakOptions& options);
