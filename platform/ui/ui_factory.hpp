#pragma once

#include <string>

#include "platform/engine/color.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/ui/theme.hpp"

namespace platform {

class Button;
class GameObject;
class Image;
class RectTransform;
class Stepper;
class Text;
class Toggle;
class View;
class World;

// Building UI in code, in the theme's look. Scenes from data do not need these; they are for
// code-made UI (popup backdrops, a stepper's default buttons, tools, tests).
//
// Each function makes one new active object named `name` under `parent` (a root of the
// active scene when nullptr), with a RectTransform of `size` centred on the parent rect, and
// returns its main component. Place it afterwards through its RectTransform
// (Place, Stretch, SetAnchoredPosition).
namespace ui {

RectTransform* CreateRect(World& world, GameObject* parent, std::string name, Vec2 size);

// A rounded, filled panel.
Image* CreatePanel(World& world, GameObject* parent, std::string name, Vec2 size,
                   Color fill = theme::Surface, float cornerRadius = theme::PanelRadius);

// A picture ("emoji:⭐", "Images/car.svg") drawn with its proportions kept.
Image* CreateImage(World& world, GameObject* parent, std::string name, std::string sprite,
                   Vec2 size);

// A label; shrinks to fit its box.
Text* CreateText(World& world, GameObject* parent, std::string name, std::string text, Vec2 size,
                 float fontSize = theme::FontBody, Color color = theme::Ink);

// A rounded button with a centred label (child "Label", inset from the edges). Sizes below
// theme::MinTouchTarget are raised to it, so every button stays easy to hit.
Button* CreateButton(World& world, GameObject* parent, std::string name, std::string label,
                     Vec2 size = theme::ButtonSize, Color fill = theme::Primary,
                     Color labelColor = theme::OnPrimary);

// An on/off switch.
Toggle* CreateToggle(World& world, GameObject* parent, std::string name, bool isOn = false,
                     Vec2 size = theme::ToggleSize);

// A stepper with its own minus and plus buttons and label.
Stepper* CreateStepper(World& world, GameObject* parent, std::string name, float minValue,
                       float maxValue, float step, float startValue,
                       Vec2 size = theme::StepperSize);

// A view: full-screen (stretched over the parent) or of `size`; hidden views start inactive.
View* CreateView(World& world, GameObject* parent, std::string name, bool visible = true,
                 Vec2 size = {0, 0});

}  // namespace ui
}  // namespace platform
