#include "platform/engine/camera.hpp"

#include <algorithm>

namespace platform {

void Camera::SetScreen(const ScreenInfo& screen) {
    screen_ = screen;
    Rect area = screen.safeArea;
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    scale_ =
        std::max(0.0001f, std::min(area.width / ReferenceWidth, area.height / ReferenceHeight));
    offset_ = {area.x + (area.width - ReferenceWidth * scale_) / 2,
               area.y + (area.height - ReferenceHeight * scale_) / 2};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {offset_.x + world.x * scale_, offset_.y + world.y * scale_, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return {(screen.x - offset_.x) / scale_, (screen.y - offset_.y) / scale_, screen.z};
}

}  // namespace platform
