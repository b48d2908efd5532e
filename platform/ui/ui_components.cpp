/*
 * Describes the UI types to the Registry by string name, pairing each name with an enum value, a
 * member pointer or a method pointer. A single function does it in one pass: enums first, then
 * plain structs, then components, with Graphic and UiSelectable ahead of the components that name
 * them as base. The strings are separate from the C++ identifiers, so renaming a member here in
 * code does not rename it for whoever looks it up by name.
 */
#include "platform/ui/ui_components.hpp"

#include "platform/data/registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/move_animation.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/screen_background.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_switch.hpp"
#include "platform/ui/tooltip_trigger.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/ui_selectable.hpp"
#include "platform/ui/view.hpp"

namespace platform {

// The compiler checks the member pointers but not the strings: a mistyped name, or a new field
// that nobody adds here, still builds.
void RegisterUiComponents() {
    Registry::Enum<ImageShape>("ImageShape")
        .Value("Rectangle", ImageShape::Rectangle)
        .Value("Ellipse", ImageShape::Ellipse);
    Registry::Enum<ScreenBar>("ScreenBar")
        .Value("None", ScreenBar::None)
        .Value("Above", ScreenBar::Above)
        .Value("Below", ScreenBar::Below);
    // Horizontal choices only, since a label is centred vertically in its box.
    Registry::Enum<TextAlign>("TextAlign")
        .Value("Left", TextAlign::Left)
        .Value("Center", TextAlign::Center)
        .Value("Right", TextAlign::Right);
    // The tooltip bubble uses Bottom for its show animation, with a slide distance of 24 units.
    Registry::Enum<SlideEdge>("SlideEdge")
        .Value("None", SlideEdge::None)
        .Value("Left", SlideEdge::Left)
        .Value("Right", SlideEdge::Right)
        .Value("Top", SlideEdge::Top)
        .Value("Bottom", SlideEdge::Bottom);
    // A new kind needs more than a name here: a case in UiAnimation::Strength, or its default
    // amount is 0; a branch in Pose, or it follows the pulse curve; and, if it shifts the object
    // instead of scaling it, a place in Moves so that Rest restores the offset.
    Registry::Enum<UiAnimationKind>("UiAnimationKind")
        .Value("PunchScale", UiAnimationKind::PunchScale)
        .Value("Shake", UiAnimationKind::Shake)
        .Value("Pulse", UiAnimationKind::Pulse)
        .Value("Hop", UiAnimationKind::Hop);

    // View holds two of these, one for showing and one for hiding, so the two can differ: the
    // tooltip bubble sets its hide duration to 0.25 * 0.6 = 0.15 s and leaves the show duration as
    // it is.
    Registry::Struct<ViewAnimation>("ViewAnimation")
        .Field("fade", &ViewAnimation::fade)
        .Field("slide", &ViewAnimation::slide)
        .Field("slideDistance", &ViewAnimation::slideDistance)
        .Field("scale", &ViewAnimation::scale)
        .Field("scaleFrom", &ViewAnimation::scaleFrom)
        .Field("duration", &ViewAnimation::duration)
        .Field("ease", &ViewAnimation::ease);
    Registry::Struct<PopupEntry>("PopupEntry")
        .Field("name", &PopupEntry::name)
        .Field("popup", &PopupEntry::popup);

    // These are the layout values. The animation offset that UiAnimation moves for a shake or a
    // hop is not among them, so it stays a passing displacement beside the layout.
    Registry::Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot)
        .Method("Relayout", &RectTransform::Relayout);
    Registry::Component<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("match", &CanvasScaler::match)
        .Method("SetMatch", &CanvasScaler::SetMatch);
    Registry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);

    // SetEnabled is taken through Component and listed here once, on the base entry that Image,
    // Text and ToggleSwitch refer to.
    Registry::Component<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetEnabled", &Component::SetEnabled);
    // Names no base, so its colour is listed on its own entry.
    Registry::Component<ScreenBackground>("ScreenBackground")
        .Field("color", &ScreenBackground::color);
    // Lists just what Image adds; colour and raycastTarget belong to the Graphic entry.
    Registry::Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("shape", &Image::shape)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("outlineColor", &Image::outlineColor)
        .Field("outlineWidth", &Image::outlineWidth)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("aspectRatio", &Image::aspectRatio)
        .Field("fillsScreen", &Image::fillsScreen)
        .Field("fillsBar", &Image::fillsBar)
        .Method("SetSprite", &Image::SetSprite);
    // Writing text and calling SetText have the same effect, as SetText merely assigns and Draw
    // reads the field each time. Draw also clamps sizeGroup to 255, so groups 300 and 400 would
    // end up sharing one size.
    Registry::Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("bold", &Text::bold)
        .Field("sizeGroup", &Text::sizeGroup)
        .Method("SetText", &Text::SetText);
    // At knobSize 1 the knob is as tall as the track and touches its edge; the width of the box
    // caps the diameter.
    Registry::Component<ToggleSwitch>("ToggleSwitch")
        .Base<Graphic>()
        .Field("onColor", &ToggleSwitch::onColor)
        .Field("offColor", &ToggleSwitch::offColor)
        .Field("knobColor", &ToggleSwitch::knobColor)
        .Field("knobSize", &ToggleSwitch::knobSize);

    // Button and Toggle build on this entry. Stepper does not: it is a plain Component that takes
    // its clicks through two Buttons.
    Registry::Component<UiSelectable>("UiSelectable")
        .Field("interactable", &UiSelectable::interactable)
        .Field("onPress", &UiSelectable::onPress)
        .Field("onLiftedOff", &UiSelectable::onLiftedOff)
        .Field("pressedScale", &UiSelectable::pressedScale)
        .Method("SetInteractable", &UiSelectable::SetInteractable);
    Registry::Component<Button>("Button")
        .Base<UiSelectable>()
        .Field("onClick", &Button::onClick)
        .Method("Click", &Button::Click);
    // The ways to change a toggle differ. Writing isOn fires nothing, and the knob jumps when next
    // drawn unless a slide is running. SetIsOn fires onValueChanged, but only on a change, and
    // ignores interactable. Click flips the value only while the toggle takes input.
    Registry::Component<Toggle>("Toggle")
        .Base<UiSelectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic)
        .Field("drawSwitch", &Toggle::drawSwitch)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Method("Click", &Toggle::Click);
    // The current value has no field of its own here: startValue gives the beginning, and the four
    // methods change it afterwards. Increment and Decrement move by steps, while SetValue accepts
    // any number within the bounds.
    Registry::Component<Stepper>("Stepper")
        .Field("minValue", &Stepper::minValue)
        .Field("maxValue", &Stepper::maxValue)
        .Field("step", &Stepper::step)
        .Field("startValue", &Stepper::startValue)
        .Field("minusButton", &Stepper::minusButton)
        .Field("plusButton", &Stepper::plusButton)
        .Field("valueText", &Stepper::valueText)
        .Field("decimals", &Stepper::decimals)
        .Field("onValueChanged", &Stepper::onValueChanged)
        .Method("Increment", &Stepper::Increment)
        .Method("Decrement", &Stepper::Decrement)
        .Method("SetValue", &Stepper::SetValue)
        .Method("SetValueWithoutNotify", &Stepper::SetValueWithoutNotify);

    // Show, Hide and Toggle are each overloaded, with no argument and with a bool. A bare member
    // pointer would be ambiguous, so the casts pick one overload, and the bool versions get names
    // of their own ending in WithCallbacks.
    Registry::Component<View>("View")
        .Field("visibleAtStart", &View::visibleAtStart)
        .Field("showAnimation", &View::showAnimation)
        .Field("hideAnimation", &View::hideAnimation)
        .Field("onShow", &View::onShow)
        .Field("onShown", &View::onShown)
        .Field("onHide", &View::onHide)
        .Field("onHidden", &View::onHidden)
        .Method("Show", static_cast<void (View::*)()>(&View::Show))
        .Method("Hide", static_cast<void (View::*)()>(&View::Hide))
        .Method("Toggle", static_cast<void (View::*)()>(&View::Toggle))
        .Method("ShowWithCallbacks", static_cast<void (View::*)(bool)>(&View::Show))
        .Method("HideWithCallbacks", static_cast<void (View::*)(bool)>(&View::Hide))
        .Method("ToggleWithCallbacks", static_cast<void (View::*)(bool)>(&View::Toggle))
        .Method("SetVisible", &View::SetVisible)
        .Method("ShowInstantly", &View::ShowInstantly)
        .Method("HideInstantly", &View::HideInstantly);
    // Show and Hide need no cast here, unlike those of View; giving either a second overload would
    // make these pointers ambiguous.
    Registry::Component<Popups>("Popups")
        .Field("popups", &Popups::popups)
        .Field("backdropColor", &Popups::backdropColor)
        .Field("closeOnBackdrop", &Popups::closeOnBackdrop)
        .Field("closeButtonName", &Popups::closeButtonName)
        .Method("Show", &Popups::Show)
        .Method("Hide", &Popups::Hide)
        .Method("HideAll", &Popups::HideAll);
    // Changes during a play take effect at different times: strength is read again on every frame,
    // while duration and loops are read when Play starts the tween and so wait for the next play.
    Registry::Component<UiAnimation>("UiAnimation")
        .Field("kind", &UiAnimation::kind)
        .Field("duration", &UiAnimation::duration)
        .Field("strength", &UiAnimation::strength)
        .Field("loops", &UiAnimation::loops)
        .Field("playOnEnable", &UiAnimation::playOnEnable)
        .Field("restartWhilePlaying", &UiAnimation::restartWhilePlaying)
        .Field("onStarted", &UiAnimation::onStarted)
        .Field("onFinished", &UiAnimation::onFinished)
        .Method("Play", &UiAnimation::Play)
        .Method("PlayForward", &UiAnimation::PlayForward)
        .Method("Stop", &UiAnimation::Stop);
    // Offers realTime as a setting, whereas UiAnimation runs its tween in real time whatever its
    // fields say.
    Registry::Component<MoveAnimation>("MoveAnimation")
        .Field("offset", &MoveAnimation::offset)
        .Field("duration", &MoveAnimation::duration)
        .Field("ease", &MoveAnimation::ease)
        .Field("realTime", &MoveAnimation::realTime)
        .Field("onFinished", &MoveAnimation::onFinished)
        .Method("Play", &MoveAnimation::Play)
        .Method("Stop", &MoveAnimation::Stop);
    // With showSeconds at 0 or less no timer is started, and with hideOnTap off as well the
    // trigger leaves the tooltip up until HideTooltip is called. An empty text keeps whatever the
    // label already says.
    Registry::Component<TooltipTrigger>("TooltipTrigger")
        .Field("tooltip", &TooltipTrigger::tooltip)
        .Field("tooltipText", &TooltipTrigger::tooltipText)
        .Field("text", &TooltipTrigger::text)
        .Field("showSeconds", &TooltipTrigger::showSeconds)
        .Field("hideOnTap", &TooltipTrigger::hideOnTap)
        .Method("ShowTooltip", &TooltipTrigger::ShowTooltip)
        .Method("HideTooltip", &TooltipTrigger::HideTooltip);
}

}  // namespace platform
