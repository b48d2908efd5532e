/*
 * Hides a part and shows it again through a list of keepers shared by all instances.
 */
#include "levels/hidden_screen_part.hpp"

#include <algorithm>

std::vector<const HiddenScreenPart*> HiddenScreenPart::keepers_;

// Takes the raw pointer out of the shared list but shows nothing: Restore has to be called before.
HiddenScreenPart::~HiddenScreenPart() {
    Forget();
}

void HiddenScreenPart::Hide(platform::GameObject* part) {
    if (!part) return;
    // Removes an earlier entry, so a repeated Hide leaves this keeper listed once.
    Forget();
    part_ = part;
    part_->SetActive(false);
    keepers_.push_back(this);
}

void HiddenScreenPart::Restore() {
    if (!part_) return;
    // Must precede the scan: finding its own entry, the keeper would leave the part hidden.
    Forget();
    for (const HiddenScreenPart* other : keepers_)
        if (other->part_ == part_) {
            part_ = nullptr;
            return;
        }
    part_->SetActive(true);
    part_ = nullptr;
}

void HiddenScreenPart::Forget() {
    keepers_.erase(std::remove(keepers_.begin(), keepers_.end(), this), keepers_.end());
}
