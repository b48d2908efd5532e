#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/backend.hpp"

namespace platform {

// The backend for tests and tools: assets from a folder on disk, a screen of a chosen size,
// URLs and presented frames recorded instead of shown, and the devices its user gives it
// (by default none: the engine's defaults). Its devices are in this folder:
// HeadlessAudioDevice, HeadlessHapticsDevice and FilePreferenceStore.
class HeadlessBackend : public Backend {
  public:
    // `assetsDir`: the folder that holds assets/ content (resource paths are relative to it);
    // empty: no folder, only the files given with SetFile.
    explicit HeadlessBackend(std::string assetsDir = "assets");

    std::optional<std::string> ReadText(std::string_view path) override;
    ScreenInfo Screen() const override { return screen_; }
    void OpenUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
    void Present(const DrawList& list) override;
    BackendDevices Devices() override { return devices_; }

    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    // The devices Devices() reports; the caller keeps them alive while the backend uses them.
    void SetDevices(const BackendDevices& devices) { devices_ = devices; }
    // A file that ReadText serves from memory, before the folder is looked at.
    void SetFile(std::string path, std::string text) { files_[std::move(path)] = std::move(text); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int presentCount() const { return presentCount_; }
    const DrawList& lastPresented() const { return lastPresented_; }

  private:
    std::string assetsDir_;
    std::map<std::string, std::string, std::less<>> files_;
    ScreenInfo screen_;
    BackendDevices devices_;
    std::vector<std::string> openedUrls_;
    DrawList lastPresented_;
    int presentCount_ = 0;
};

}  // namespace platform
