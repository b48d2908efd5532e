#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec2.hpp"

namespace platform {

class DemoDialogButton;
class World;

// A screen of a demo outside service (the store's sign-in dialog, the play-time kit's
// verification), drawn over the game: a dimmed backdrop over the whole reference area that
// keeps fingers from reaching the game's UI below it, and a rounded card centred on the
// screen. From the top: the service's header with a "DEMO" badge, a title, an optional
// picture, the body text, the buttons (DemoDialogButton children, one under the other, in
// the order added) and a line saying that the service is a demo. The card grows with its
// buttons.
class DemoDialog : public Component {
    PLATFORM_COMPONENT(DemoDialog, Component)
  public:
    std::string service;  // the header line: which service is asking
    std::string title;
    std::string picture;     // an emoji ("emoji:🦊") or an asset; none when empty
    std::string body;        // "\n" breaks lines
    float bodyHeight = 260;  // reference units
    float width = 920;
    Color accent = Color::Hex(0x3a7bd5);

    // A new dialog object named `name`, a root of the persistent scene (a service's screen
    // stays up through a scene change), drawn over everything made before it.
    static DemoDialog* Create(World& world, std::string name, std::string service,
                              std::string title, std::string body,
                              Color accent = Color::Hex(0x3a7bd5));

    // A button named `name`, placed below the buttons added before it.
    DemoDialogButton* AddButton(std::string name, std::string label,
                                platform::Function<void()> onTap, Color fill = Color::Hex(0x3a7bd5),
                                Color labelColor = Color::Hex(0xffffff));

    // The card's size, from its content.
    Vec2 Size() const;

    void Draw(DrawList& list) override;
    // The card (not the backdrop).
    std::optional<Rect> WorldBounds() const override;
    std::optional<std::string> ShownText() const override { return title + "\n" + body; }

  private:
    // Places the buttons from the top of the card down.
    void Layout();
    int buttonCount_ = 0;
};

}  // namespace platform
