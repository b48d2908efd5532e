/*
 * Turns boxes, texts and pictures into commands appended to a draw list, keeping nothing between
 * calls. At fills the part the commands share, Box, Label and Picture add their own fields, and
 * Badge and Product are composed from those three. Backgrounds are appended before what lies on
 * them. The y axis points up, so a box's y is its bottom edge.
 */
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"

#include <algorithm>
#include <utility>

#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"

namespace platform {
namespace {

DrawCommand At(DrawKind kind, const Rect& box) {
    DrawCommand command;
    command.kind = kind;
    const Vec2 centre = box.Center();
    // The transform only moves the command to the centre of the box: a box at (10, 20) of 100 by
    // 40 is placed at (60, 40).
    command.transform = Affine2{1, 0, 0, 1, centre.x, centre.y};
    command.width = box.width;
    command.height = box.height;
    // The network draws in screen space, over the game and its bars alike.
    command.overBars = true;
    return command;
}

}  // namespace

void DemoAdPainter::Box(DrawList& list, const Rect& box, Color fill, float radius, Color stroke,
                        float strokeWidth) {
    DrawCommand command = At(DrawKind::Rect, box);
    command.color = fill;
    command.radius = radius;
    command.strokeColor = stroke;
    command.strokeWidth = strokeWidth;
    list.commands.push_back(std::move(command));
}

void DemoAdPainter::Label(DrawList& list, const Rect& box, const std::string& text, float fontSize,
                          Color color, bool bold, TextAlign align) {
    DrawCommand command = At(DrawKind::Text, box);
    command.source = text;
    command.fontSize = fontSize;
    command.color = color;
    command.bold = bold;
    command.align = align;
    list.commands.push_back(std::move(command));
}

void DemoAdPainter::Picture(DrawList& list, const Rect& box, const std::string& source) {
    DrawCommand command = At(DrawKind::Image, box);
    command.source = source;
    list.commands.push_back(std::move(command));
}

void DemoAdPainter::Badge(DrawList& list, Vec2 corner, float height, bool chinese) {
    // The corner is the lower left one. A height of 20 gives a badge 72 wide, with a label of 64
    // inset by 4 on both sides.
    const Rect box{corner.x, corner.y, height * 3.6f, height};
    Box(list, box, Color::Hex(0xffd166), height * 0.3f, Color::Hex(0x1d1d1d), 2);
    Label(list, {box.x + height * 0.2f, box.y, box.width - height * 0.4f, box.height},
          chinese ? "演示广告" : "DEMO AD", height * 0.55f, Color::Hex(0x1d1d1d), true);
}

void DemoAdPainter::Product(DrawList& list, const Rect& box, const DemoProduct& product,
                            bool chinese) {
    const std::string& title = product.title.In(chinese);
    const std::string& tagline = product.tagline.In(chinese);
    // Wide boxes get the picture beside the text. At 320 by 100 the picture is 80 square with a
    // gap of 10, and the text starts 100 from the left and is 210 wide.
    if (box.width >= box.height * 1.6f) {
        const float side = box.height * 0.8f;
        const float gap = box.height * 0.1f;
        Picture(list, {box.x + gap, box.y + gap, side, side}, product.emoji);
        const float textX = box.x + side + gap * 2;
        const float textWidth = std::max(1.0f, box.x + box.width - textX - gap);
        Label(list, {textX, box.y + box.height * 0.5f, textWidth, box.height * 0.4f}, title,
              box.height * 0.3f, Color::Hex(0x1d1d1d), true, TextAlign::Left);
        Label(list, {textX, box.y + box.height * 0.1f, textWidth, box.height * 0.38f}, tagline,
              box.height * 0.2f, Color::Hex(0x555555), false, TextAlign::Left);
        return;
    }
    // Stacked: the picture's tile takes the top 55 % of the box, the title and the tagline
    // share the rest below it, so no text runs into the picture.
    const float tile = std::min(box.width * 0.6f, box.height * 0.5f);
    const float tileTop = box.y + box.height;
    Box(list, {box.x + (box.width - tile) / 2, tileTop - tile, tile, tile},
        Color::Lerp(product.accent, Color{1, 1, 1, 1}, 0.75f), tile * 0.23f);
    // The picture is smaller than its tile and centred in it: a tile of 130 holds a picture of 100
    // with a margin of 15.
    const float side = tile / 1.3f;
    Picture(list, {box.x + (box.width - side) / 2, tileTop - tile + (tile - side) / 2, side, side},
            product.emoji);
    // In a box 300 high the text area begins 135 above the bottom; the title spans 75 to 129 and
    // the tagline 21 to 66, so they do not overlap.
    const float textTop = tileTop - box.height * 0.55f;
    Label(list, {box.x, textTop - box.height * 0.2f, box.width, box.height * 0.18f}, title,
          box.height * 0.1f, Color::Hex(0x1d1d1d), true);
    Label(list, {box.x, textTop - box.height * 0.38f, box.width, box.height * 0.15f}, tagline,
          box.height * 0.06f, Color::Hex(0x555555));
}

}  // namespace platform
