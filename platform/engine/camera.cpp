/*
 * Recomputes one scale and offset whenever the screen or band changes, and the point conversions
 * in both directions rely on that pair.
 */
#include "platform/engine/camera.hpp"

#include <algorithm>

namespace platform {

void Camera::SetScreen(const ScreenInfo& screen) {
    screen_ = screen;
    Fit();
}

void Camera::SetBottomBand(float heightDp) {
    bandDp_ = std::max(0.0f, heightDp);
    Fit();
}

void Camera::Fit() {
    Rect area = screen_.safeArea;
    // An empty safe area falls back to the whole screen.
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    // At 320 dpi one unit is 2 pixels; an unknown dpi counts as 160.
    const float density = screen_.dpi > 0 ? screen_.dpi / 160.0f : 1.0f;
    const float bandPx = std::min(bandDp_ * density, area.height * MaxBandShare);
    band_ = {area.x, area.y, bandPx > 0 ? area.width : 0, bandPx};
    area.y += bandPx;
    area.height -= bandPx;
    // The smaller ratio keeps both dimensions inside the area, and the floor keeps
    // ScreenToWorldPoint from dividing by zero.
    scale_ =
        std::max(0.0001f, std::min(area.width / ReferenceWidth, area.height / ReferenceHeight));
    // Splits the spare space evenly: a 1080 x 2400 area without a band has scale 1 and 240 pixels
    // below the view.
    offset_ = {area.x + (area.width - ReferenceWidth * scale_) / 2,
               area.y + (area.height - ReferenceHeight * scale_) / 2};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {offset_.x + world.x * scale_, offset_.y + world.y * scale_, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return {(screen.x - offset_.x) / scale_, (screen.y - offset_.y) / scale_, screen.z};
}

Rect Camera::ScreenInWorld() const {
    const Vec3 low = ScreenToWorldPoint({0, 0, 0});
    const Vec3 high = ScreenToWorldPoint(
        {static_cast<float>(screen_.width), static_cast<float>(screen_.height), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace platform
