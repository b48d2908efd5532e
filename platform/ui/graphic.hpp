#pragma once

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/draw_list.hpp"
#include "platform/engine/rect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

// Something the UI draws in its RectTransform's rectangle (Image, Text, a Toggle's switch).
// Needs a RectTransform on its object and adds one when it wakes without.
class Graphic : public Component {
    PLATFORM_COMPONENT(Graphic, Component)
  public:
    // Tint and alpha; the alpha of every GroupEffect above (CanvasGroup, a fading View, a
    // dimmed control) multiplies it when drawn. Default opaque white.
    Color color{1, 1, 1, 1};
    // Whether fingers hit this graphic (and stop there). Default true; labels default false.
    bool raycastTarget = true;

    // The RectTransform on this object, or nullptr.
    RectTransform* rectTransform() const;

    // The colour as drawn: `color` with its alpha multiplied by the groups above.
    Color DrawColor() const;
    // True when a finger at `world` (world units) hits this graphic: it is enabled on an
    // active object, a raycast target, inside its rectangle (anywhere, for one that dims the
    // whole screen), and no group above lets raycasts through.
    bool Raycast(Vec2 world) const;
    // True for a graphic drawn over the whole screen, the bars beside the game's area
    // included (a modal's dimming). Default false.
    virtual bool DimsScreen() const { return false; }

    void SetColor(Color value);
    // Animates `color` to `to` over `seconds` through the world's TweenRunner, in real time
    // by default (so it also runs while the game is paused). A new colour tween replaces one
    // that is still running. The tween is bound to this graphic: it ends with it.
    Tween TweenColor(Color to, float seconds, bool realTime = true);

    void Awake() override;
    void OnDestroy() override;

  protected:
    // The transform for a draw command whose box is `localBox` (a rectangle in this object's
    // local space): the box centred on the origin, moved to its place, mapped to the world.
    Affine2 BoxTransform(const Rect& localBox) const;
    // The local rectangle, or an empty one without a RectTransform.
    Rect LocalRect() const;

  private:
    Tween colorTween_;
};

}  // namespace platform
