#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class CanvasScaler;
class RectTransform;
}  // namespace platform

// Lifts the controls along the bottom edge of the screen a little when it starts.
class ScreenSizeAdjuster : public platform::Component {
    PLATFORM_COMPONENT(ScreenSizeAdjuster, platform::Component)
  public:
    // Reference units added to each bottom control's vertical anchored position at start.
    static constexpr float StartLift = 20;
    // Reference units of LiftBottomUI.
    static constexpr float ExtraLift = 40;
    // Screens narrower than this width / height fit the reference height (CanvasMatch).
    static constexpr float WideAspect = 1.3333334f;

    platform::Ref<platform::CanvasScaler> canvasScaler;  // the UI canvas's scaler (scene)
    std::vector<platform::Ref<platform::RectTransform>> bottomUIList;  // (scene)

    // First activation: lifts every element of bottomUIList by StartLift, in list order.
    void Start() override;

    // Not run by the game: match 1 (fit height) when width / height < WideAspect, else 0.
    void CanvasMatch();
    // Not run by the game: lifts every element of bottomUIList by ExtraLift.
    void LiftBottomUI();

  private:
    void Lift(float units);
};
