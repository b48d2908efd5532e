/*
 * Types a label's text by rewriting the label with an ever longer prefix of the full text. Restart
 * takes up a text, finds its letter ends and chooses between typing it, showing it whole or
 * leaving it for OnEnable. LateUpdate turns elapsed time into a letter count, and Reveal alone
 * writes the label and fires the event. written_ mirrors the last write, so a label that differs
 * from it was changed by someone else.
 */
#include "platform/text/text_animation_player.hpp"

#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/text/utf8_letters.hpp"
#include "platform/ui/text.hpp"

namespace platform {

void TextAnimationPlayer::Awake() {
    label_ = GetComponent<Text>();
    if (!label_)
        LogWarning("TextAnimationPlayer on \"" + gameObject().name() +
                   "\" has no Text on its object: it shows nothing");
}

void TextAnimationPlayer::OnEnable() {
    if (NoticeLabelChange()) return;
    if (typeOnEnable_) Restart(fullText_);
}

void TextAnimationPlayer::OnDisable() {
    // Quietly: this also runs while the object is being destroyed, when listeners may be
    // half gone.
    typeOnEnable_ = false;
    // Counts the event as already fired, which keeps the Reveal below silent.
    showedFired_ = true;
    Reveal(letterEnds_.size());
}

void TextAnimationPlayer::LateUpdate() {
    NoticeLabelChange();
    if (!IsTyping()) return;
    // Counted from the start time rather than frame by frame, so a slow frame catches up: at 30
    // letters per second, 0.05 s gives floor(1.5) + 1 = 2.
    const double letters = std::floor((Now() - startTime_) * lettersPerSecond) + 1;
    const std::size_t count = letterEnds_.size();
    Reveal(letters >= static_cast<double>(count) ? count : static_cast<std::size_t>(letters));
}

void TextAnimationPlayer::ShowText(std::string text) {
    Restart(std::move(text));
}

void TextAnimationPlayer::SetTypewriter(bool on) {
    typewriter = on;
    if (!on) SkipTypewriter();
}

void TextAnimationPlayer::SkipTypewriter() {
    typeOnEnable_ = false;
    if (IsTyping()) Reveal(letterEnds_.size());
}

Text* TextAnimationPlayer::Label() {
    // Looked up on use too: a sibling may hand over a text before this player's Awake.
    if (!label_.IsBound()) label_ = GetComponent<Text>();
    return label_.get();
}

bool TextAnimationPlayer::NoticeLabelChange() {
    Text* label = Label();
    if (!label || label->text == written_) return false;
    Restart(label->text);
    return true;
}

void TextAnimationPlayer::Restart(std::string text) {
    fullText_ = std::move(text);
    letterEnds_ = Utf8LetterEnds(fullText_);
    showedFired_ = false;
    const bool animate = typewriter && lettersPerSecond > 0 && !letterEnds_.empty();
    typeOnEnable_ = animate && !IsActiveAndEnabled();
    if (typeOnEnable_) {
        // Shown whole for now; it fires when it is typed, once the player is enabled.
        showedFired_ = true;
        Reveal(letterEnds_.size());
        showedFired_ = false;
        return;
    }
    if (!animate) {
        Reveal(letterEnds_.size());
        return;
    }
    startTime_ = Now();
    Reveal(1);
}

void TextAnimationPlayer::Reveal(std::size_t letters) {
    visible_ = letters;
    written_ = std::string(Utf8LetterPrefix(fullText_, letters));
    if (Text* label = Label()) label->SetText(written_);
    if (visible_ >= letterEnds_.size() && !showedFired_) {
        // Set before the event, because a listener may call ShowText: its Restart clears the flag,
        // and setting it afterwards would silence the new text.
        showedFired_ = true;
        onTextShowed.Invoke();
    }
}

double TextAnimationPlayer::Now() const {
    return world().time().unscaledTime;
}

}  // namespace platform
