/*
 * Turns a pixel rectangle into anchors, which are fractions of the screen.
 */
#include "ui/safe_area.hpp"

#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"

void SafeArea::ApplySafeArea() {
    const platform::ScreenInfo screen = world().Screen();
    if (screen.width <= 0 || screen.height <= 0) return;
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const platform::Rect fitted{0, BottomInset, screen.safeArea.width,
                                screen.safeArea.height + ExtraHeight};
    // On a screen 2000 high with a safe height of 1800, the bottom is 66 / 2000 = 0.033 and the
    // top (66 + 1888) / 2000 = 0.977.
    saAnchorMin = {fitted.x / width, fitted.y / height, 0};
    saAnchorMax = {(fitted.x + fitted.width) / width, (fitted.y + fitted.height) / height, 0};
    if (safeArea) safeArea->SetAnchors(saAnchorMin.xy(), saAnchorMax.xy());
}
