#pragma once

#include <optional>
#include <string>

#include "platform/engine/draw_list.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/theme.hpp"

namespace platform {

// A text label laid out in its RectTransform's rectangle, centred vertically. The renderer
// measures: with shrinkToFit the font gets smaller until the text fits the box, so Chinese
// and English texts of different lengths both fit the same label. `color` is the text colour
// (tweenable with TweenColor). Labels are not raycast targets unless asked.
class Text : public Graphic {
    PLATFORM_COMPONENT(Text, Graphic)
  public:
    Text() {
        color = theme::Ink;
        raycastTarget = false;
    }

    std::string text;                         // UTF-8; "\n" breaks a line
    float fontSize = theme::FontBody;         // reference units, before any shrinking
    TextAlign alignment = TextAlign::Center;  // horizontal
    bool wrap = true;                         // break lines at the box width
    bool shrinkToFit = true;                  // shrink the font until the text fits
    bool bold = false;
    // Labels with the same non-zero group, shown at once, share one font size: the smallest
    // any of them needs to fit (1 to 255; 0 shrinks alone).
    int sizeGroup = 0;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void Draw(DrawList& list) override;
    std::optional<std::string> ShownText() const override { return text; }
};

}  // namespace platform
