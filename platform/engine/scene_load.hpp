#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/function.hpp"
#include "platform/engine/template.hpp"

namespace platform {

// A scene load in progress (World::LoadSceneAsync). Progress goes 0 -> 0.9 when the data
// has been read, and 1 when the new scene has replaced the old one.
class SceneLoad {
  public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // True when the load stopped because the scene could not be read.
    bool failed() const { return failed_; }
    // Runs on the main thread when the load is done (at once if it already is).
    void OnCompleted(platform::Function<void()> callback);

  private:
    friend class World;
    void Finish(bool failed);

    std::string sceneName_;
    TemplateRef data_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool deferred_ = false;  // a LoadScene request waiting for the end of the frame
    std::vector<platform::Function<void()>> callbacks_;
};

}  // namespace platform
