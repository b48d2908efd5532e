#pragma once

#include <optional>
#include <string>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec2.hpp"

namespace platform {

// A button of a demo ad: a rounded box with a label, centred on its object, tapped through
// the world's pointer events. Its object's name is what browser tests look for
// ("DemoAdSkipButton").
class DemoAdButton : public Component {
    PLATFORM_COMPONENT(DemoAdButton, Component)
  public:
    // The smallest side a finger hits comfortably, 44 CSS pixels (and one to spare), in
    // world units on the world's screen now.
    static float MinimumSide(const World& world);

    std::string label;
    // World units, before the object's scale; on screen each side is at least MinimumSide.
    Vec2 size{240, 96};
    Color fill = Color::Hex(0x3a86ff);
    Color textColor = Color::Hex(0xffffff);
    float fontSize = 40;
    float radius = 48;

    // Fires in the Update of a frame whose pointer events hold a finger that went down and
    // came up again inside the button (also both in one frame). A finger that slides off
    // before it comes up does not click.
    Event<> onClick;

    void Update() override;
    void OnDisable() override { pressedId_.reset(); }
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;
    std::optional<std::string> ShownText() const override { return label; }

    // True when the world point lies on the button.
    bool Contains(Vec2 worldPoint) const;

  private:
    std::optional<int> pressedId_;
};

}  // namespace platform
