#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/color.hpp"

namespace platform {

// A 2D affine transform: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    constexpr bool operator==(const Affine2&) const = default;
};

enum class DrawKind : std::uint8_t {
    Rect,     // filled (and optionally stroked) rectangle, corners rounded by `radius`
    Ellipse,  // filled ellipse inscribed in the box
    Image,    // `source`: an emoji or other text glyph ("emoji:🍎") or a file under assets/
    Text,     // `source` is the text, laid out in the box
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

// One thing to draw. Geometry is a box of `width` x `height` centred on the local origin,
// mapped to reference units (1080 x 1920, y up, origin lower left) by `transform`.
struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    Affine2 transform;
    float width = 0;
    float height = 0;
    Color color;       // fill, glyph tint alpha or text colour
    float radius = 0;  // Rect corner radius, reference units
    Color strokeColor{0, 0, 0, 0};
    float strokeWidth = 0;
    std::string source;   // image source or text
    float fontSize = 48;  // Text, reference units
    TextAlign align = TextAlign::Center;
    bool wrap = true;         // Text: wrap at the box width
    bool shrinkToFit = true;  // Text: shrink the font until the text fits the box
    bool bold = false;
    // Drawn over the whole screen: the bars beside the reference area and the bottom band
    // too. Everything else is clipped to the reference area, so objects waiting off the
    // area stay hidden.
    bool overBars = false;
    // Text: texts of one list with the same non-zero group share one font size, the
    // smallest that any of them shrinks to (labels meant to read alike, like a panel's
    // hints). Up to 255.
    std::uint8_t sizeGroup = 0;

    bool operator==(const DrawCommand&) const = default;
};

// What the engine hands the backend each frame, in painter's order.
struct DrawList {
    Color clearColor = Color::Hex(0x20242c);
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

}  // namespace platform
