#pragma once

#include "platform/engine/world.hpp"

namespace platform::web {

// A small scene that the browser tests drive (page address ?scene=WebTest): a button that
// counts taps into the preference store (with a click and a vibration), a music button, a
// link, an SVG badge, a tinted emoji, an emoji that follows a dragging finger, and read-outs
// of the fingers held, of a two-finger pinch and of the accelerometer. Built in code, so that
// it needs no game component.
inline constexpr const char* WebTestSceneName = "WebTest";

// A scene source that answers WebTestSceneName with the test scene and asks `others` for
// every other scene.
SceneSource WithWebTestScene(SceneSource others);

}  // namespace platform::web
