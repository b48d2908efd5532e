#pragma once

#include <string>
#include <vector>

#include "platform/engine/backend.hpp"

namespace platform {

// The backend for tests and tools: assets from a folder on disk, a screen of a chosen size,
// URLs and presented frames recorded instead of shown.
class HeadlessBackend : public Backend {
public:
    // `assetsDir`: the folder that holds assets/ content (resource paths are relative to it).
    explicit HeadlessBackend(std::string assetsDir = "assets");

    std::optional<std::string> ReadText(std::string_view path) override;
    ScreenInfo Screen() const override { return screen_; }
    void OpenUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
    void Present(const DrawList& list) override;

    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int presentCount() const { return presentCount_; }
    const DrawList& lastPresented() const { return lastPresented_; }

private:
    std::string assetsDir_;
    ScreenInfo screen_;
    std::vector<std::string> openedUrls_;
    DrawList lastPresented_;
    int presentCount_ = 0;
};

}  // namespace platform
