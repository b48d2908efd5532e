#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/web/asset_pack.hpp"
#include "platform/backend/web/draw_list_encoder.hpp"
#include "platform/backend/web/local_storage_preference_store.hpp"
#include "platform/backend/web/web_audio_device.hpp"
#include "platform/backend/web/web_haptics_device.hpp"
#include "platform/backend/web/web_log_sink.hpp"
#include "platform/engine/backend.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/screen_info.hpp"

namespace platform::web {

// The engine's window on the browser page. Text assets come from the pack the page
// downloaded; the screen is what the page last reported; a presented draw list goes to the
// page's Canvas 2D renderer. Its devices: the browser console for the log, localStorage for
// preferences, WebAudio for sound and navigator.vibrate for haptics.
//
// The camera (platform/engine/camera.hpp) is the one place where the fit of the reference
// area into the screen is computed: the engine uses it to turn touches into world units, and
// this backend sends the same fit to the page, which draws with it and converts the
// rectangles of the automation interface with it.
class WebBackend : public Backend {
  public:
    AssetPack& assets() { return assets_; }
    LocalStoragePreferenceStore& preferences() { return preferences_; }
    WebAudioDevice& audio() { return audio_; }

    std::optional<std::string> ReadText(std::string_view path) override;
    ScreenInfo Screen() const override { return screen_; }
    void OpenUrl(std::string_view url) override;
    void Present(const DrawList& list) override;
    BackendDevices Devices() override { return {&logSink_, &preferences_, &audio_, &haptics_}; }

    // Called by the page when the canvas size, pixel ratio or safe area changed.
    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    // Sends the camera's fit to the page when it differs from the one sent last.
    void SyncViewport(const Camera& camera);

  private:
    AssetPack assets_;
    WebLogSink logSink_;
    LocalStoragePreferenceStore preferences_;
    WebAudioDevice audio_{[this](std::string_view path) { return assets_.Has(path); }};
    WebHapticsDevice haptics_;
    ScreenInfo screen_;
    DrawListEncoder encoder_;
    Rect viewport_{0, 0, -1, -1};  // the fit sent last; none yet
};

}  // namespace platform::web
