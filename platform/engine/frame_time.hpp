#pragma once

namespace platform {

// The world's clock, advanced once per frame by World::Step. Seconds throughout.
struct FrameTime {
    float deltaTime = 0;          // scaled: real frame time x timeScale (capped, see World)
    float unscaledDeltaTime = 0;  // real frame time, unaffected by timeScale
    double time = 0;              // sum of deltaTime since the world started
    double unscaledTime = 0;      // sum of unscaledDeltaTime since the world started
    float timeScale = 1;          // 0 stops scaled time; real time goes on
    long frameCount = 0;          // frames stepped so far (1 during the first frame)
    int targetFrameRate = -1;     // -1: the backend's natural rate (the display's refresh)
};

}  // namespace platform
