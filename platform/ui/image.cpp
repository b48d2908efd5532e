/*
 * Turns an Image's fields into at most one DrawCommand for a Draw call. Draw asks DrawBox for the
 * rectangle; with preserveAspect set, DrawBox asks SpriteAspect for a ratio, which comes from
 * aspectRatio or from the text of an SVG file and is remembered under the sprite's name. A ratio
 * of 0 means "not known" in all these steps and leaves the rectangle as it is. The order of the
 * branches in Draw is a precedence: a sprite wins over fillsBar, fillsBar over fillsScreen, and
 * that over the plain shape.
 */
#include "platform/ui/image.hpp"

#include <cstdlib>
#include <optional>

#include "platform/engine/log.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/group_effect.hpp"

namespace platform {
namespace {

// The number in attribute `name` of the root svg element ("width="120px"" -> 120), or 0.
float SvgNumberAttribute(const std::string& svg, const std::string& name, std::size_t from,
                         std::size_t to) {
    // The name alone can match inside a longer one. In <svg stroke-width="2" width="120px"> the
    // first "width=" follows a '-', so the search goes on and finds 120.
    const std::string key = name + "=";
    std::size_t at = svg.find(key, from);
    while (at != std::string::npos && at < to) {
        // A whole attribute name: preceded by a space or a line break.
        if (at > 0 && (svg[at - 1] == ' ' || svg[at - 1] == '\n' || svg[at - 1] == '\t' ||
                       svg[at - 1] == '\r'))
            break;
        at = svg.find(key, at + 1);
    }
    if (at == std::string::npos || at >= to) return 0;
    // Index of the opening quote. As it lies inside the text, quote + 1 is at most its size, which
    // substr accepts.
    const std::size_t quote = at + key.size();
    if (quote >= svg.size()) return 0;
    std::size_t used = 0;
    const double value = ReadDecimal(std::string_view(svg).substr(quote + 1), used);
    return used == 0 ? 0 : static_cast<float>(value);
}

// width / height of an SVG document: from its viewBox, else its width and height; 0 when
// neither gives a positive size.
float SvgAspect(const std::string& svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return 0;
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return 0;
    const std::size_t viewBox = svg.find("viewBox=", open);
    if (viewBox != std::string::npos && viewBox < close) {
        // Skips the eight characters of "viewBox=" and the quote after them.
        std::string_view rest = std::string_view(svg).substr(viewBox + 9);
        float values[4] = {0, 0, 0, 0};
        for (float& v : values) {
            while (!rest.empty() && (rest[0] == ' ' || rest[0] == ',')) rest.remove_prefix(1);
            std::size_t used = 0;
            v = static_cast<float>(ReadDecimal(rest, used));
            // A value that cannot be read ends the lookup with 0. Width and height are tried only
            // when the viewBox is absent or its size is not positive. "0 0 200 100" gives 200 /
            // 100 = 2.
            if (used == 0) return 0;
            rest.remove_prefix(used);
        }
        if (values[2] > 0 && values[3] > 0) return values[2] / values[3];
    }
    const float width = SvgNumberAttribute(svg, "width", open, close);
    const float height = SvgNumberAttribute(svg, "height", open, close);
    return width > 0 && height > 0 ? width / height : 0;
}

bool EndsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

}  // namespace

float Image::SpriteAspect() const {
    if (aspectRatio > 0) return aspectRatio;
    if (sprite.empty() || sprite.rfind("emoji:", 0) == 0) return 0;
    if (aspectOf_ == sprite) return foundAspect_;
    // The name is stored, with 0, before the file is read. A missing file or a PNG is thereby
    // remembered too, so that drawing neither reads again nor repeats the warning until the sprite
    // changes.
    aspectOf_ = sprite;
    foundAspect_ = 0;
    if (!EndsWith(sprite, ".svg") && !EndsWith(sprite, ".SVG")) return 0;
    Backend* backend = world().backend();
    const std::optional<std::string> text = backend ? backend->ReadText(sprite) : std::nullopt;
    if (!text) {
        LogWarning("Image '" + gameObject().Path() + "': sprite '" + sprite +
                   "' not found; drawn stretched");
        return 0;
    }
    foundAspect_ = SvgAspect(*text);
    return foundAspect_;
}

Rect Image::DrawBox() const {
    const Rect box = LocalRect();
    if (!preserveAspect || sprite.empty() || box.width <= 0 || box.height <= 0) return box;
    const float aspect = SpriteAspect();
    if (aspect <= 0) return box;
    const Vec2 centre = box.Center();
    float width = box.width, height = box.height;
    // The side that is too long for the ratio shrinks and the other stays. A 200 x 100 box becomes
    // 100 x 100 for ratio 1, and 200 x 50 for ratio 4.
    if (width / height > aspect)
        width = height * aspect;
    else
        height = width / aspect;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void Image::Draw(DrawList& list) {
    const Rect box = DrawBox();
    // Holds for fillsBar and fillsScreen as well: they replace the rectangle's size, but an empty
    // rectangle still draws nothing.
    if (box.width <= 0 || box.height <= 0) return;
    const float groupAlpha = GroupStateOf(gameObject()).alpha;
    // A shape with a fully transparent fill must still be drawn when its outline shows, so this
    // enters the alpha test below.
    const bool outlined = sprite.empty() && outlineWidth > 0 && outlineColor.a > 0;
    if (groupAlpha <= 0 || (color.a <= 0 && !outlined)) return;
    DrawCommand command;
    command.transform = BoxTransform(box);
    command.width = box.width;
    command.height = box.height;
    command.color = color;
    command.color.a *= groupAlpha;
    if (!sprite.empty()) {
        command.kind = DrawKind::Image;
        command.source = sprite;
    } else if (fillsBar != ScreenBar::None) {
        const Rect screen = world().camera().ScreenInWorld();
        // World heights of the bar: from the top of the reference area to the top of the screen,
        // or from the bottom of the screen to 0. With a screen from -100 to 2020 and a reference
        // height of 1920, the bars are 1920 to 2020 and -100 to 0.
        const float low = fillsBar == ScreenBar::Above ? Camera::ReferenceHeight : screen.y;
        const float high = fillsBar == ScreenBar::Above ? screen.y + screen.height : 0.0f;
        // No bar on this side: the screen ends at or inside the reference area.
        if (high - low <= 0) return;
        command.kind = DrawKind::Rect;
        // Under or over the area only: a wide window keeps its side bars plain.
        command.transform = Affine2{1, 0, 0, 1, Camera::ReferenceWidth / 2, (low + high) / 2};
        command.width = Camera::ReferenceWidth;
        command.height = high - low;
        command.overBars = true;
    } else if (fillsScreen) {
        const Rect screen = world().camera().ScreenInWorld();
        command.kind = DrawKind::Rect;
        // The camera's rectangle is already in world units, so the object's own transform, set
        // above, is replaced and its scale and rotation do not count.
        command.transform = Affine2{1, 0, 0, 1, screen.Center().x, screen.Center().y};
        command.width = screen.width;
        command.height = screen.height;
        command.overBars = true;
    } else {
        command.kind = shape == ImageShape::Ellipse ? DrawKind::Ellipse : DrawKind::Rect;
        command.radius = shape == ImageShape::Rectangle ? cornerRadius : 0;
        if (outlined) {
            command.strokeColor = outlineColor;
            command.strokeColor.a *= groupAlpha;
            command.strokeWidth = outlineWidth;
        }
    }
    list.commands.push_back(std::move(command));
}

}  // namespace platform
