#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Splits UTF-8 text into the letters a reader sees, for effects that reveal text letter by
// letter. A letter is one code point together with what attaches to it: combining marks,
// variation selectors, emoji skin tones, tag characters, a keycap, and whatever a zero-width
// joiner glues on (so a family emoji is one letter); two regional indicators make one flag;
// "\r\n" is one letter. A Chinese character, a space or a line break is a letter of its own.
// Bytes that are not valid UTF-8 count one letter each, so bad text never splits a good
// sequence and never stops the split.
//
// Returns the byte offset just past each letter, in order: letter i spans the bytes
// [i == 0 ? 0 : ends[i - 1], ends[i]). Empty text gives none.
std::vector<std::size_t> Utf8LetterEnds(std::string_view text);

// The first `letters` letters of `text` (all of it when there are fewer).
std::string_view Utf8LetterPrefix(std::string_view text, std::size_t letters);

}  // namespace platform
