#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"

namespace platform {

class Text;

// Plays the text of the Text label on its object. In typewriter mode the letters appear one
// by one (a Chinese character, an emoji or a space is one letter, see utf8_letters.hpp);
// otherwise the whole text shows at once.
//
// A new text starts the animation again: given through ShowText, or set on the label by
// anyone else (LocalizedText, game code), which the player notices by the end of the frame
// (its LateUpdate), before the frame is drawn. While it types, the label holds the letters
// shown so far; the whole text is FullText().
//
// Only an enabled player on an active object types. A text given while it is not shows
// whole (without onTextShowed), and is typed from its first letter, and fires, when the
// player is next enabled. Disabling the player shows the rest of a text being typed at once,
// without onTextShowed.
//
// Time is real time (the world's unscaled clock), so a paused game still types. The first
// letter shows at once and then one more every 1 / lettersPerSecond seconds.
class TextAnimationPlayer : public Component {
    PLATFORM_COMPONENT(TextAnimationPlayer, Component)
  public:
    // Typewriter mode at start (data); switch it at run time with SetTypewriter. Default on.
    bool typewriter = true;
    // Letters per second in typewriter mode. <= 0 shows each text at once. Default 30.
    float lettersPerSecond = 30;
    // Fires once per text, when the last letter has appeared: at once when the whole text
    // shows at once (typewriter off, a skip, an empty text), later when typed. A text cut
    // short by another, or by disabling the player, never fires.
    Event<> onTextShowed;

    // Makes `text` the label's text and starts showing it from the first letter (or all at
    // once with the typewriter off). Also restarts when `text` is the text already shown.
    void ShowText(std::string text);
    // Switches typewriter mode. Off shows the rest of a text being typed at once (firing
    // onTextShowed); on leaves a text already shown as it is and types the next one.
    void SetTypewriter(bool on);
    bool IsTypewriterOn() const { return typewriter; }
    // Shows the rest of the text being typed at once. Nothing when it is all shown.
    void SkipTypewriter();

    // The text being played, whole.
    const std::string& FullText() const { return fullText_; }
    // Letters in FullText(), and how many of them show now.
    std::size_t LetterCount() const { return letterEnds_.size(); }
    std::size_t VisibleLetters() const { return visible_; }
    bool IsTyping() const { return visible_ < letterEnds_.size(); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // Takes up a text that someone else put on the label since the player last wrote it;
    // true when there was one.
    bool NoticeLabelChange();
    void Restart(std::string text);
    // Puts the first `letters` letters on the label; fires onTextShowed when that is all.
    void Reveal(std::size_t letters);
    double Now() const;

    Text* Label();
    Ref<Text> label_;
    std::string fullText_;
    std::vector<std::size_t> letterEnds_;
    std::size_t visible_ = 0;
    std::string written_;        // what the player last put on the label
    double startTime_ = 0;       // real time of the first letter
    bool showedFired_ = true;    // onTextShowed has fired for fullText_
    bool typeOnEnable_ = false;  // a text given while not enabled waits to be typed
};

}  // namespace platform
