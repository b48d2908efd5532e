/*
 * Turns pointer events into taps on a rounded, labelled box. Update matches a finger's Down with
 * its Up through `fingers_` and then calls Tap, which scripted answers can call directly, so both
 * ways run the same check and callback. The area tested is WorldBounds, worked out from the same
 * `size` that Draw paints.
 */
#include "platform/sdk/account/demo_dialog_button.hpp"

#include <algorithm>
#include <functional>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"

namespace platform {

void DemoDialogButton::Tap() {
    if (!IsActiveAndEnabled() || !onTap) return;
    // A copy: the callback may destroy this button, and with it `onTap`.
    const platform::Function<void()> callback = onTap;
    // This object may be gone once the callback returns, so nothing after it may touch a member.
    callback();
}

void DemoDialogButton::Update() {
    const std::optional<Rect> bounds = WorldBounds();
    if (!bounds) return;
    bool tapped = false;
    for (const PointerEvent& event : world().input().PointerEvents()) {
        const Vec3 at = world().camera().ScreenToWorldPoint({event.position.x, event.position.y});
        const bool inside = bounds->Contains(at.xy());
        auto held = std::find(fingers_.begin(), fingers_.end(), event.id);
        switch (event.phase) {
            case PointerPhase::Down:
                if (inside && held == fingers_.end()) fingers_.push_back(event.id);
                break;
            // Sliding out and back in does not lose the tap; what counts is where the finger goes
            // down and comes up.
            case PointerPhase::Move:
                break;
            case PointerPhase::Up:
                // A finger that went down elsewhere is not held, so lifting it over the button
                // does nothing.
                if (held != fingers_.end()) {
                    fingers_.erase(held);
                    tapped = tapped || inside;
                }
                break;
            case PointerPhase::Cancel:
                if (held != fingers_.end()) fingers_.erase(held);
                break;
        }
    }
    // One tap per frame at most, after the events are read: the tap may destroy the button.
    if (tapped) Tap();
}

void DemoDialogButton::Draw(DrawList& list) {
    const Affine2 transform = gameObject().LocalToWorld();
    DrawCommand box;
    box.kind = DrawKind::Rect;
    box.transform = transform;
    box.width = size.x;
    box.height = size.y;
    box.color = fill;
    // A 140 high button gets 44; below a height of 88 the radius is half the height, which makes
    // the ends round.
    box.radius = std::min(size.y / 2, 44.0f);
    list.commands.push_back(box);

    DrawCommand text;
    text.kind = DrawKind::Text;
    text.transform = transform;
    text.width = size.x - 48;
    text.height = size.y - 24;
    text.color = labelColor;
    text.source = label;
    text.fontSize = 50;
    text.bold = true;
    list.commands.push_back(text);
}

// Ordering the two corners with min and max keeps width and height positive when a negative scale
// mirrors the object.
std::optional<Rect> DemoDialogButton::WorldBounds() const {
    const GameObject& object = gameObject();
    const Vec3 a = object.TransformPoint({-size.x / 2, -size.y / 2});
    const Vec3 b = object.TransformPoint({size.x / 2, size.y / 2});
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return Rect{left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom};
}

}  // namespace platform
