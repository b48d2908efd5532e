/*
 * Works out a graphic's rectangle, drawn colour and finger hits from its RectTransform and the
 * groups above it, and runs its colour tween. colorTween_ is killed before SetColor or TweenColor
 * takes over, so an older tween cannot overwrite the newer colour. Group state is gathered by
 * walking up the parents at each call.
 */
#include "platform/ui/graphic.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/group_effect.hpp"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->rect() : Rect{};
}

Color Graphic::DrawColor() const {
    Color c = color;
    c.a *= GroupStateOf(gameObject()).alpha;
    return c;
}

bool Graphic::Raycast(Vec2 world) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rect = rectTransform();
    // A graphic that dims the screen skips the rectangle test but still needs a RectTransform to
    // be hit.
    if (!rect || !(DimsScreen() || rect->ContainsWorldPoint(world))) return false;
    return GroupStateOf(gameObject()).blocksRaycasts;
}

void Graphic::SetColor(Color value) {
    colorTween_.Kill();
    color = value;
}

Tween Graphic::TweenColor(Color to, float seconds, bool realTime) {
    colorTween_.Kill();
    colorTween_ = world()
                      .Get<TweenRunner>()
                      .To(
                          Ref<Object>(this), [this] { return color; },
                          [this](Color value) { color = value; }, to, seconds)
                      .SetRealTime(realTime);
    return colorTween_;
}

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

void Graphic::OnDestroy() {
    colorTween_.Kill();
}

Affine2 Graphic::BoxTransform(const Rect& localBox) const {
    const Vec2 centre = localBox.Center();
    // The right-hand factor applies first: a box from (0, 0) to (10, 4) moves by its centre (5, 2)
    // in local space, then goes to the world.
    return gameObject().LocalToWorld() * Affine2{1, 0, 0, 1, centre.x, centre.y};
}

}  // namespace platform
