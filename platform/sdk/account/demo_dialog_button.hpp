#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec2.hpp"

namespace platform {

// A button on a demo service's own screen: a rounded box of `size` centred on its object,
// with a label. It reads the world's pointer events itself (screen pixels turned into world
// units by the main camera), so the services work whatever UI the game uses: a finger that
// goes down inside it and comes up inside it taps it, in the Update of the frame it comes up.
// Each finger is tracked by id; a cancelled finger taps nothing.
class DemoDialogButton : public Component {
    PLATFORM_COMPONENT(DemoDialogButton, Component)
  public:
    std::string label;
    Vec2 size{400, 140};  // reference units
    Color fill = Color::Hex(0x1f6fe6);
    Color labelColor = Color::Hex(0xffffff);
    // Runs once per tap, on the main thread. It may destroy the dialog (and this button).
    platform::Function<void()> onTap;

    // Taps the button as a finger would (scripted answers, tests); nothing when it is not
    // enabled on an active object.
    void Tap();

    void Update() override;
    void OnDisable() override { fingers_.clear(); }
    void Draw(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;
    std::optional<std::string> ShownText() const override { return label; }

  private:
    std::vector<int> fingers_;  // fingers that went down inside and are still down
};

}  // namespace platform
