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

void DemoAdPainter::Badge(DrawList& list, Vec2 corner, float height) {
    const Rect box{corner.x, corner.y, height * 3.6f, height};
    Box(list, box, Color::Hex(0xffd166), height * 0.3f, Color::Hex(0x1d1d1d), 2);
    Label(list, box, "DEMO AD", height * 0.55f, Color::Hex(0x1d1d1d), true);
}

void DemoAdPainter::Product(DrawList& list, const Rect& box, const DemoProduct& product) {
    if (box.width >= box.height * 1.6f) {
        const float side = box.height * 0.8f;
        const float gap = box.height * 0.1f;
        Picture(list, {box.x + gap, box.y + gap, side, side}, product.emoji);
        const float textX = box.x + side + gap * 2;
        const float textWidth = std::max(1.0f, box.x + box.width - textX - gap);
        Label(list, {textX, box.y + box.height * 0.5f, textWidth, box.height * 0.4f}, product.title,
              box.height * 0.3f, Color::Hex(0x1d1d1d), true, TextAlign::Left);
        Label(list, {textX, box.y + box.height * 0.1f, textWidth, box.height * 0.38f},
              product.tagline, box.height * 0.2f, Color::Hex(0x555555), false, TextAlign::Left);
        return;
    }
    const float side = std::min(box.width, box.height) * 0.5f;
    Box(list,
        {box.x + (box.width - side * 1.3f) / 2, box.y + box.height - side * 1.4f, side * 1.3f,
         side * 1.3f},
        Color::Lerp(product.accent, Color{1, 1, 1, 1}, 0.75f), side * 0.3f);
    Picture(list, {box.x + (box.width - side) / 2, box.y + box.height - side * 1.25f, side, side},
            product.emoji);
    Label(list, {box.x, box.y + box.height * 0.2f, box.width, box.height * 0.16f}, product.title,
          side * 0.28f, Color::Hex(0x1d1d1d), true);
    Label(list, {box.x, box.y + box.height * 0.06f, box.width, box.height * 0.12f}, product.tagline,
          side * 0.16f, Color::Hex(0x555555));
}

}  // namespace platform
