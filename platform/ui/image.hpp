#pragma once

#include <string>

#include "platform/ui/graphic.hpp"

namespace platform {

// The shape an Image draws when it has no sprite.
enum class ImageShape { Rectangle, Ellipse };

// A bar of the screen beside the reference area that an Image may fill instead of its
// rectangle: the one above it or the one below it (the bottom band included).
enum class ScreenBar { None, Above, Below };

// A picture or a flat shape filling its RectTransform's rectangle.
class Image : public Graphic {
    PLATFORM_COMPONENT(Image, Graphic)
  public:
    // What to draw: an emoji or other glyph ("emoji:🍎"), or an SVG/PNG file under assets/
    // ("Images/car.svg"). Empty (the default): the shape below, filled with `color`.
    std::string sprite;
    // Without a sprite: a rectangle (corners rounded by cornerRadius) or an ellipse.
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0;  // reference units; more than half the short side makes a pill
    // An outline drawn over the shape's edge; none while either is zero. Shapes only.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    // Keep the sprite's proportions: draw it as large as fits the rectangle, centred.
    // Glyphs always keep theirs. Default false (files stretch to the rectangle).
    bool preserveAspect = false;
    // The sprite's width / height for preserveAspect. 0 (default): read from the SVG
    // file's viewBox (or width and height) the first time it is needed; other files without
    // a value here stretch.
    float aspectRatio = 0;
    // A shape that dims the whole screen, the bars beside the reference area included (a
    // modal's backdrop): drawn over the screen rather than its rectangle, without corners,
    // and met by fingers anywhere on the screen. Default false.
    bool fillsScreen = false;
    // Without a sprite: fills this bar of the screen, as wide as the reference area, with
    // `color` instead of the rectangle, so that a scene's sky or floor runs on to the screen's
    // edge on a screen taller than the area. Nothing is drawn while the bar is empty. Not met
    // by fingers.
    ScreenBar fillsBar = ScreenBar::None;

    void SetSprite(std::string value) { sprite = std::move(value); }
    // The box drawn, in local space: the rectangle, narrowed for preserveAspect.
    Rect DrawBox() const;

    void Draw(DrawList& list) override;
    bool DimsScreen() const override { return fillsScreen && sprite.empty(); }

  private:
    float SpriteAspect() const;

    mutable std::string aspectOf_;  // the sprite whose aspect was looked up
    mutable float foundAspect_ = 0;
};

}  // namespace platform
