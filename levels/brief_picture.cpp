/*
 * Swaps a sprite onto the object's Image and has a timer put back the earlier one, whose name
 * waits in replaced_.
 */
#include "levels/brief_picture.hpp"

#include "platform/engine/log.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/ui/image.hpp"

void BriefPicture::Show() {
    auto* image = GetComponent<platform::Image>();
    if (!image) {
        platform::LogError("BriefPicture: no Image on " + gameObject().name());
        return;
    }
    // While `sprite` is already up, only the timer restarts; saving again would store `sprite`
    // itself in replaced_, and the earlier picture would be lost.
    if (image->sprite != sprite) {
        if (!over.empty() && image->sprite != over) return;
        replaced_ = image->sprite;
        image->SetSprite(sprite);
    }
    timer_.Kill();
    timer_ = platform::Invoke(this, seconds, &BriefPicture::PutBack);
}

void BriefPicture::PutBack() {
    auto* image = GetComponent<platform::Image>();
    if (image && image->sprite == sprite) image->SetSprite(replaced_);
}
