/*
 * Moves the bottom controls up by adding to their current position, so lifts add up: Start and
 * then LiftBottomUI make 60 units. CanvasMatch is separate and touches only the scaler.
 */
#include "ui/screen_size_adjuster.hpp"

#include "platform/engine/world.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"

void ScreenSizeAdjuster::Start() {
    Lift(StartLift);
}

void ScreenSizeAdjuster::CanvasMatch() {
    if (!canvasScaler) return;
    const platform::ScreenInfo screen = world().Screen();
    const float aspect = screen.height > 0
                             ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 0.0f;
    // 1920 x 1080 is 1.78 and gives 0; 1080 x 1920 is 0.56 and gives 1, as does a screen without
    // height.
    canvasScaler->SetMatch(aspect < WideAspect ? 1.0f : 0.0f);
}

void ScreenSizeAdjuster::LiftBottomUI() {
    Lift(ExtraLift);
}

void ScreenSizeAdjuster::Lift(float units) {
    for (const platform::Ref<platform::RectTransform>& element : bottomUIList) {
        if (!element) continue;
        platform::Vec2 position = element->anchoredPosition;
        position.y += units;
        element->SetAnchoredPosition(position);
    }
}
