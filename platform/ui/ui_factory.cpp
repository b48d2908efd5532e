/*
 * Builds ready-made UI objects in code. CreateRect makes the object and its sized RectTransform,
 * and the other functions go through it, directly or by way of CreatePanel, before adding their
 * own component. Panels, images and texts are filled in after AddComponent, while toggles,
 * steppers and views are set up first and then attached. No state is kept between calls; the
 * returned pointers refer to components held by their objects.
 */
#include "platform/ui/ui_factory.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/view.hpp"

namespace platform::ui {

RectTransform* CreateRect(World& world, GameObject* parent, std::string name, Vec2 size) {
    GameObject* object = world.CreateObject(std::move(name), parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

Image* CreatePanel(World& world, GameObject* parent, std::string name, Vec2 size, Color fill,
                   float cornerRadius) {
    RectTransform* rect = CreateRect(world, parent, std::move(name), size);
    Image* image = rect->gameObject().AddComponent<Image>();
    image->color = fill;
    image->cornerRadius = cornerRadius;
    return image;
}

Image* CreateImage(World& world, GameObject* parent, std::string name, std::string sprite,
                   Vec2 size) {
    RectTransform* rect = CreateRect(world, parent, std::move(name), size);
    Image* image = rect->gameObject().AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    return image;
}

Text* CreateText(World& world, GameObject* parent, std::string name, std::string text, Vec2 size,
                 float fontSize, Color color) {
    RectTransform* rect = CreateRect(world, parent, std::move(name), size);
    Text* label = rect->gameObject().AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

// Builds on CreatePanel, so the background Image and the Button share one object and the label is
// a child of it. A finger that hits the label's graphic still finds the Button, because UiInput
// searches upwards from the graphic.
Button* CreateButton(World& world, GameObject* parent, std::string name, std::string label,
                     Vec2 size, Color fill, Color labelColor) {
    // Each axis is raised separately: if the minimum were 80, a request for 200 by 40 would become
    // 200 by 80.
    size = {std::max(size.x, theme::MinTouchTarget), std::max(size.y, theme::MinTouchTarget)};
    Image* background =
        CreatePanel(world, parent, std::move(name), size, fill, theme::ButtonRadius);
    GameObject& object = background->gameObject();
    Button* button = object.AddComponent<Button>();
    // The zero size is only a placeholder, since the Stretch below fits the label to the button's
    // rect.
    Text* text = CreateText(world, &object, "Label", std::move(label), {0, 0}, theme::FontButton,
                            labelColor);
    text->bold = true;
    text->rectTransform()->Stretch(theme::Spacing, theme::Spacing / 2, theme::Spacing,
                                   theme::Spacing / 2);
    return button;
}

Toggle* CreateToggle(World& world, GameObject* parent, std::string name, bool isOn, Vec2 size) {
    RectTransform* rect = CreateRect(world, parent, std::move(name), size);
    // Set before it wakes, so the switch starts in place instead of sliding there.
    auto owned = std::make_unique<Toggle>();
    owned->isOn = isOn;
    // Attach takes over ownership and its result is cast back; the cast holds because the object
    // passed in was made as a Toggle just above.
    return static_cast<Toggle*>(rect->gameObject().Attach(std::move(owned)));
}

Stepper* CreateStepper(World& world, GameObject* parent, std::string name, float minValue,
                       float maxValue, float step, float startValue, Vec2 size) {
    RectTransform* rect = CreateRect(world, parent, std::move(name), size);
    auto owned = std::make_unique<Stepper>();
    // The range, step and start value must be in place before Attach, as with the toggle, so the
    // stepper never wakes with its default values.
    owned->minValue = minValue;
    owned->maxValue = maxValue;
    owned->step = step;
    owned->startValue = startValue;
    return static_cast<Stepper*>(rect->gameObject().Attach(std::move(owned)));
}

View* CreateView(World& world, GameObject* parent, std::string name, bool visible, Vec2 size) {
    RectTransform* rect = CreateRect(world, parent, std::move(name), size);
    // Only a size with neither axis above zero fills the parent. The default {0, 0} does, while
    // {300, 0} stays a fixed rect 300 wide with no height.
    if (size.x <= 0 && size.y <= 0) rect->Stretch();
    auto owned = std::make_unique<View>();
    // Set ahead of Attach so that the view already knows whether to show itself when it wakes.
    owned->visibleAtStart = visible;
    return static_cast<View*>(rect->gameObject().Attach(std::move(owned)));
}

}  // namespace platform::ui
