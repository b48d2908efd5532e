/*
 * Shows a coin change that rises and fades, driven by one tween. Show sets the text and colour,
 * activates the object and replaces the tween in rise_; a single progress value from 0 to 1 then
 * sets both offset and alpha. On completion the offset returns to 0 and the object is hidden,
 * ready for the next change.
 */
#include "ui/floating_amount.hpp"

#include <cstdlib>
#include <string>

#include "platform/engine/color.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {
constexpr platform::Color Gain{0.13f, 0.62f, 0.3f, 1};
constexpr platform::Color Loss{0.86f, 0.2f, 0.2f, 1};
}  // namespace

std::string FloatingAmount::Format(int delta) {
    // The typographic minus reads as one with the plus; the magnitude of INT_MIN does not
    // fit an int, so it is spelt from the long.
    const long magnitude = std::labs(static_cast<long>(delta));
    return (delta < 0 ? "\u2212" : "+") + std::to_string(magnitude);
}

void FloatingAmount::Show(int delta) {
    if (delta == 0) return;
    platform::Text* label = gameObject().GetComponent<platform::Text>();
    platform::RectTransform* rect = gameObject().GetComponent<platform::RectTransform>();
    // The text is required, the RectTransform is not: without one the amount fades in place.
    if (!label) return;
    const platform::Color color = delta > 0 ? Gain : Loss;
    label->SetText(Format(delta));
    label->SetColor(color);
    gameObject().SetActive(true);
    // Left running, the earlier tween would write the same offset and colour, and its completion
    // would hide the new amount.
    rise_.Kill();
    platform::Ref<platform::Text> text = label;
    platform::Ref<platform::RectTransform> place = rect;
    platform::Ref<platform::GameObject> self = &gameObject();
    // Copied for the callback, so changing riseDistance during a rise takes effect at the next
    // Show.
    const float distance = riseDistance;
    rise_ = world()
                .Get<platform::TweenRunner>()
                .FromTo<float>(
                    [text, place, color, distance](float t) {
                        if (place) place->SetAnimationOffset({0, distance * t});
                        // Full strength for the first half, then it fades.
                        platform::Color faded = color;
                        // Both branches meet at 1 when t = 0.5; at t = 0.75 the alpha is 0.5.
                        faded.a = t < 0.5f ? 1 : 2 * (1 - t);
                        if (text) text->SetColor(faded);
                    },
                    0.0f, 1.0f, riseSeconds)
                .SetEase(platform::Ease::Linear)
                .SetRealTime(true)
                .SetTarget(platform::Ref<platform::Object>(this))
                .OnComplete([self, place] {
                    if (place) place->SetAnimationOffset({0, 0});
                    if (self) self->SetActive(false);
                });
}
