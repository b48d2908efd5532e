#pragma once

#include <string>
#include <vector>

#include "platform/engine/draw_list.hpp"

namespace platform::web {

// Flattens a DrawList into what the page's renderer reads straight out of wasm memory: one
// record of FloatsPerCommand floats per command and one UTF-8 table of the sources. The
// layout is mirrored in shell/renderer.js; change both together.
//
//   0 kind (DrawKind)      1..6 transform a b c d e f   7 width   8 height
//   9..12 colour rgba      13 corner radius             14..17 stroke rgba
//   18 stroke width        19 font size                 20 align (TextAlign)
//   21 flags (1 wrap, 2 shrink to fit, 4 bold, 8 over the bars; the text's size group
//      times 16 above them)                            22 source offset, 23 source bytes
//
// Offsets are bytes into the table; floats hold them exactly up to 16 MiB.
class DrawListEncoder {
  public:
    static constexpr int FloatsPerCommand = 24;

    void Encode(const DrawList& list);

    const std::vector<float>& records() const { return records_; }
    const std::string& strings() const { return strings_; }
    int count() const { return static_cast<int>(records_.size()) / FloatsPerCommand; }

  private:
    std::vector<float> records_;
    std::string strings_;
};

}  // namespace platform::web
