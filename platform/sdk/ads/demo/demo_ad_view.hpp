#pragma once

#include <string>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/sdk/ads/demo/demo_ad_words.hpp"

namespace platform {

class DemoAdButton;

// What the demo's on-screen ads share: child buttons, the screen's extent in world
// units, closing. A view sits on a root object of its own that the network keeps above
// the game.
class DemoAdView : public Component {
    PLATFORM_COMPONENT(DemoAdView, Component)
  public:
    // The portrait reference area, world units.
    static constexpr Rect ReferenceArea{0, 0, 1080, 1920};

  protected:
    // A new child object `name` carrying a button centred at `centre` (world units).
    DemoAdButton* AddButton(const std::string& name, const std::string& label, Vec2 centre,
                            Vec2 size, Color fill, Color textColor = Color::Hex(0xffffff));
    // The whole screen, in world units (wider or taller than the reference area when the
    // screen's shape differs).
    Rect ScreenInWorld() const;
    // Seconds of real time in this frame.
    float FrameSeconds() const;
    // Destroys the view's object, once.
    void CloseView();
    bool closing() const { return closing_; }
    // True when the view speaks Chinese (DemoAdsInChinese, decided once per view).
    bool chinese() const;
    // `words` in the view's language.
    const std::string& Say(const DemoWords& words) const { return words.In(chinese()); }

  private:
    bool closing_ = false;
    mutable int chinese_ = -1;  // unknown until asked
};

}  // namespace platform
