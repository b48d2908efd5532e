#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/theme.hpp"

namespace platform {

class Text;
class View;

// Shows a tooltip on request, for a while or until the next tap anywhere.
//
// The tooltip is the `tooltip` view; without one, the first ShowTooltip builds a speech
// bubble (a dark rounded panel with a light label) just above this object's rectangle.
// `text`, when not empty, is written into the tooltip's label (tooltipText, or the first
// Text in the tooltip) each time it is shown.
class TooltipTrigger : public Component {
    PLATFORM_COMPONENT(TooltipTrigger, Component)
  public:
    Ref<View> tooltip;
    Ref<Text> tooltipText;
    std::string text;
    // Seconds of real time the tooltip stays; 0 or less: until tapped. Default 2.5.
    float showSeconds = theme::TooltipSeconds;
    // A finger going down anywhere (after the frame in which it was shown) hides it, while
    // this object is active. Default true.
    bool hideOnTap = true;

    // Shows the tooltip (again: restarts its time).
    void ShowTooltip();
    void HideTooltip();
    bool IsTooltipShown() const;

    void Update() override;
    void OnDestroy() override;

  private:
    void BuildBubble();

    Tween hideCall_;
    long shownFrame_ = -1;
};

}  // namespace platform
