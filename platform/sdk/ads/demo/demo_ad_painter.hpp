#pragma once

#include <string>

#include "platform/engine/color.hpp"
#include "platform/engine/draw_list.hpp"
#include "platform/engine/rect.hpp"

namespace platform {

struct DemoProduct;

// The flat look of the demo's ads, as draw commands in world units: rounded cards, the
// "DEMO AD" badge, a product picture, labels.
class DemoAdPainter {
  public:
    static void Box(DrawList& list, const Rect& box, Color fill, float radius = 0,
                    Color stroke = {0, 0, 0, 0}, float strokeWidth = 0);
    static void Label(DrawList& list, const Rect& box, const std::string& text, float fontSize,
                      Color color, bool bold = false, TextAlign align = TextAlign::Center);
    static void Picture(DrawList& list, const Rect& box, const std::string& source);
    // The badge that marks every demo ad, its lower-left corner at `corner`; `height` in
    // world units; in Chinese or English.
    static void Badge(DrawList& list, Vec2 corner, float height, bool chinese);
    // A product panel: picture, title and tagline laid out in `box` (wide boxes side by
    // side, tall ones stacked: the picture above, the texts below it, apart), in Chinese or
    // English.
    static void Product(DrawList& list, const Rect& box, const DemoProduct& product, bool chinese);
};

}  // namespace platform
