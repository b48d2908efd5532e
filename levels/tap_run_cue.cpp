/*
 * Reacts to finished tap runs: a wrong count restarts the bubble and its timer, the wanted one
 * closes the cue.
 */
#include "levels/tap_run_cue.hpp"

#include "platform/tween/invoke.hpp"

void TapRunCue::Count(int taps) {
    if (done_) return;
    if (taps == wanted) {
        done_ = true;
        bubbleTimer_.Kill();
        HideBubble();
        return;
    }
    if (bubble) {
        bubble->SetActive(false);  // again from the start of its pop
        bubble->SetActive(true);
        // The timer of an earlier miss would cut this bubble short.
        bubbleTimer_.Kill();
        bubbleTimer_ = platform::Invoke(this, bubbleSeconds, &TapRunCue::HideBubble);
    }
    onMissed.Invoke();
}

void TapRunCue::HideBubble() {
    if (bubble) bubble->SetActive(false);
}
