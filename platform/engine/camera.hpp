#pragma once

#include "platform/engine/rect.hpp"
#include "platform/engine/screen_info.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

// The main camera: shows the portrait reference area (1080 x 1920 world units, origin lower
// left) as large as it fits inside the screen's safe area, above the bottom band when one is
// kept, centred there.
class Camera {
  public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;
    // The most of the safe area's height that the bottom band may take.
    static constexpr float MaxBandShare = 1.0f / 6;

    void SetScreen(const ScreenInfo& screen);
    const ScreenInfo& screen() const { return screen_; }

    // Keeps a band along the bottom of the safe area free of the game (for a docked banner):
    // `heightDp` density-independent units high (pixels / (dpi / 160)), at most MaxBandShare
    // of the safe area; 0, the default, keeps none. The reference area is fitted above it.
    void SetBottomBand(float heightDp);
    float bottomBandDp() const { return bandDp_; }
    // The band on screen, in pixels, across the safe area's width; empty when none is kept.
    Rect BottomBand() const { return band_; }

    // Screen pixels per world unit.
    float Scale() const { return scale_; }
    // World point to screen pixels (x from the left edge, y from the bottom edge).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The reference area on screen, in pixels.
    Rect ViewRect() const {
        return {offset_.x, offset_.y, ReferenceWidth * scale_, ReferenceHeight * scale_};
    }
    // The whole screen in world units (wider or taller than the reference area when the
    // screen's shape differs): what a layer that covers everything, bars included, spans.
    Rect ScreenInWorld() const;

  private:
    void Fit();

    ScreenInfo screen_;
    float bandDp_ = 0;
    Rect band_{0, 0, 0, 0};
    float scale_ = 1;
    Vec2 offset_;
};

}  // namespace platform
