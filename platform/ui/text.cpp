/*
 * Turns a label into one text draw command and leaves wrapping and shrinking to the renderer, so
 * the final font size is not known here.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {

void Text::Draw(DrawList& list) {
    if (text.empty()) return;
    const Rect box = LocalRect();
    const Color c = DrawColor();
    if (box.width <= 0 || box.height <= 0 || c.a <= 0) return;
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.transform = BoxTransform(box);
    command.width = box.width;
    command.height = box.height;
    command.color = c;
    command.source = text;
    command.fontSize = fontSize;
    command.align = alignment;
    command.wrap = wrap;
    command.shrinkToFit = shrinkToFit;
    command.bold = bold;
    // Saturates instead of wrapping in the byte: 300 becomes 255, not 44, and -1 becomes 0.
    command.sizeGroup = static_cast<std::uint8_t>(std::clamp(sizeGroup, 0, 255));
    list.commands.push_back(std::move(command));
}

}  // namespace platform
