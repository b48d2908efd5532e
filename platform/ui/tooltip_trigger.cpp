/*
 * Shows a tooltip view and hides it again by timer or by tap. ShowTooltip builds a bubble if no
 * view is set, fills in the text, shows the view and restarts the timer. Update watches for the
 * tap, and both ways out end in HideTooltip, which also cancels the pending timer.
 */
#include "platform/ui/tooltip_trigger.hpp"

#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_factory.hpp"
#include "platform/ui/view.hpp"

namespace platform {

void TooltipTrigger::BuildBubble() {
    View* bubble = ui::CreateView(world(), &gameObject(), "Tooltip", false, theme::TooltipSize);
    GameObject& object = bubble->gameObject();
    RectTransform* rect = object.GetComponent<RectTransform>();
    // Pins the bubble's bottom centre 24 units above the middle of this object's top edge.
    rect->Place({0.5f, 1}, {0, theme::Spacing}, theme::TooltipSize, {0.5f, 0});
    Image* panel = object.AddComponent<Image>();
    panel->color = theme::TooltipFill;
    panel->cornerRadius = theme::ButtonRadius;
    panel->raycastTarget = false;
    Text* label =
        ui::CreateText(world(), &object, "Text", "", {0, 0}, theme::FontSmall, theme::OnPrimary);
    label->rectTransform()->Stretch(theme::Spacing, theme::Spacing / 2, theme::Spacing,
                                    theme::Spacing / 2);
    bubble->showAnimation.slide = SlideEdge::Bottom;
    bubble->showAnimation.slideDistance = theme::Spacing;
    bubble->hideAnimation.duration = theme::ViewSeconds * 0.6f;
    tooltip = bubble;
    if (!tooltipText) tooltipText = label;
}

void TooltipTrigger::ShowTooltip() {
    if (!tooltip) BuildBubble();
    View* view = tooltip.get();
    if (!tooltipText) tooltipText = view->gameObject().GetComponentInChildren<Text>(true);
    if (!text.empty() && tooltipText) tooltipText->SetText(text);
    view->Show();
    // The tap that opened the tooltip can still be among this frame's pointer events; Update skips
    // this frame so that it does not close it again.
    shownFrame_ = world().time().frameCount;
    // Without this, an earlier timer would cut a repeated showing short: shown at 0 s and again at
    // 2 s, it would vanish at 2.5 s instead of 4.5 s.
    hideCall_.Kill();
    if (showSeconds > 0)
        hideCall_ = world().Get<TweenRunner>().DelayedCall(
            showSeconds, [this] { HideTooltip(); }, true, Ref<Object>(this));
}

void TooltipTrigger::HideTooltip() {
    hideCall_.Kill();
    if (View* view = tooltip.get()) view->Hide();
}

bool TooltipTrigger::IsTooltipShown() const {
    const View* view = tooltip.get();
    return view && view->IsVisible();
}

void TooltipTrigger::Update() {
    if (!hideOnTap || !IsTooltipShown() || world().time().frameCount == shownFrame_) return;
    for (const PointerEvent& e : world().input().PointerEvents())
        if (e.phase == PointerPhase::Down) {
            HideTooltip();
            return;
        }
}

void TooltipTrigger::OnDestroy() {
    hideCall_.Kill();
}

}  // namespace platform
