/*
 * Rebuilds two buffers on every call: fixed-size float records, one per draw command in list
 * order, and one string holding all the sources back to back. A record finds its source by byte
 * offset and length, since the sources have no separators between them.
 */
#include "platform/backend/web/draw_list_encoder.hpp"

namespace platform::web {

void DrawListEncoder::Encode(const DrawList& list) {
    records_.clear();
    strings_.clear();
    records_.reserve(list.commands.size() * FloatsPerCommand);
    for (const DrawCommand& c : list.commands) {
        // Each flag has its own bit below 16, so they add without mixing: wrap, bold and size
        // group 3 give 1 + 4 + 48 = 53.
        const float flags = (c.wrap ? 1 : 0) + (c.shrinkToFit ? 2 : 0) + (c.bold ? 4 : 0) +
                            (c.overBars ? 8 : 0) + static_cast<float>(c.sizeGroup) * 16;
        // Taken before the source is appended, so it is where this source begins.
        const float offset = static_cast<float>(strings_.size());
        strings_ += c.source;
        const float record[FloatsPerCommand] = {
            static_cast<float>(c.kind),
            c.transform.a,
            c.transform.b,
            c.transform.c,
            c.transform.d,
            c.transform.e,
            c.transform.f,
            c.width,
            c.height,
            c.color.r,
            c.color.g,
            c.color.b,
            c.color.a,
            c.radius,
            c.strokeColor.r,
            c.strokeColor.g,
            c.strokeColor.b,
            c.strokeColor.a,
            c.strokeWidth,
            c.fontSize,
            static_cast<float>(c.align),
            flags,
            offset,
            static_cast<float>(c.source.size()),
        };
        records_.insert(records_.end(), record, record + FloatsPerCommand);
    }
}

}  // namespace platform::web
