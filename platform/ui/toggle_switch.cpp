/*
 * Draws a toggle's switch as two commands, the knob pushed after the track. Both follow the one
 * position read from the Toggle at each draw, so no state is kept here.
 */
#include "platform/ui/toggle_switch.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/ui/group_effect.hpp"
#include "platform/ui/toggle.hpp"

namespace platform {

void ToggleSwitch::Draw(DrawList& list) {
    const Toggle* toggle = GetComponent<Toggle>();
    const Rect box = LocalRect();
    if (!toggle || box.width <= 0 || box.height <= 0) return;
    const float alpha = GroupStateOf(gameObject()).alpha * color.a;
    if (alpha <= 0) return;
    const float t = std::clamp(toggle->KnobPosition(), 0.0f, 1.0f);

    DrawCommand track;
    track.kind = DrawKind::Rect;
    track.transform = BoxTransform(box);
    track.width = box.width;
    track.height = box.height;
    track.radius = box.height / 2;
    track.color = Color::Lerp(offColor, onColor, t);
    track.color.a *= alpha;
    list.commands.push_back(track);

    // For a 200 x 132 box and knobSize 0.8 the diameter is 105.6 and the margin 13.2, which puts
    // the knob's centre 66 units from either end.
    const float diameter = std::min(box.height * knobSize, box.width);
    const float margin = (box.height - diameter) / 2;
    // margin + diameter / 2 is half the height, so knobSize changes the knob but not its travel.
    const float left = box.x + margin + diameter / 2;
    const float right = box.x + box.width - margin - diameter / 2;
    const Rect knobBox{left + (right - left) * t - diameter / 2, box.Center().y - diameter / 2,
                       diameter, diameter};
    DrawCommand knob;
    knob.kind = DrawKind::Ellipse;
    knob.transform = BoxTransform(knobBox);
    knob.width = diameter;
    knob.height = diameter;
    knob.color = knobColor;
    knob.color.a *= alpha;
    list.commands.push_back(knob);
}

}  // namespace platform
