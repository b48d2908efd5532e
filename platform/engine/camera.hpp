#pragma once

#include "platform/engine/rect.hpp"
#include "platform/engine/screen_info.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

// The main camera: shows the portrait reference area (1080 x 1920 world units, origin lower
// left) as large as it fits inside the screen's safe area, centred there.
class Camera {
  public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    void SetScreen(const ScreenInfo& screen);
    const ScreenInfo& screen() const { return screen_; }

    // Screen pixels per world unit.
    float Scale() const { return scale_; }
    // World point to screen pixels (x from the left edge, y from the bottom edge).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The reference area on screen, in pixels.
    Rect ViewRect() const {
        return {offset_.x, offset_.y, ReferenceWidth * scale_, ReferenceHeight * scale_};
    }

  private:
    ScreenInfo screen_;
    float scale_ = 1;
    Vec2 offset_;
};

}  // namespace platform
