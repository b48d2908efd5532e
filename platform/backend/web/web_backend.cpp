/*
 * Connects the engine to the page: text comes from the asset pack, while addresses, frames and the
 * camera's fit go out through the bridge calls.
 */
#include "platform/backend/web/web_backend.hpp"

#include "platform/backend/web/web_bridge.hpp"

namespace platform::web {

std::optional<std::string> WebBackend::ReadText(std::string_view path) {
    return assets_.Find(path);
}

void WebBackend::OpenUrl(std::string_view url) {
    web_open_url(url.data(), static_cast<int>(url.size()));
}

void WebBackend::Present(const DrawList& list) {
    encoder_.Encode(list);
    const Color& clear = list.clearColor;
    // The pointers lead into the encoder's buffers, which the next Encode overwrites.
    web_present(encoder_.records().data(), encoder_.count(), encoder_.strings().data(),
                static_cast<int>(encoder_.strings().size()), clear.r, clear.g, clear.b, clear.a);
}

void WebBackend::SyncViewport(const Camera& camera) {
    const Rect view = camera.ViewRect();
    // An unchanged view ends here without a call into the page.
    if (view == viewport_) return;
    viewport_ = view;
    web_viewport(camera.Scale(), view.x, view.y, view.width, view.height);
}

}  // namespace platform::web
