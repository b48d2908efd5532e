/*
 * Builds a demo service's dialog and draws its card. Create makes the object with its backdrop,
 * AddButton hangs buttons under it as child objects, and Draw paints the card's boxes and texts
 * from the public fields, while the buttons paint themselves. Size, Layout and Draw each add up
 * the same rows, so a change to the rows must be made in all three. Positions are relative to the
 * card's centre, with y growing upwards.
 */
#include "platform/sdk/account/demo_dialog.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/account/demo_dialog_button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

namespace {

// Heights of the card's rows, reference units.
constexpr float HeaderHeight = 150;
constexpr float TitleHeight = 150;
constexpr float PictureHeight = 170;
constexpr float ButtonRow = 170;
// 30 units less than ButtonRow, which is the gap left between two stacked buttons.
constexpr float ButtonHeight = 140;
constexpr float FooterHeight = 110;
constexpr float Radius = 56;
constexpr Color Ink = Color::Hex(0x2b2d42);
constexpr Color InkSoft = Color::Hex(0x8d99ae);

// The offset is in `base`'s own units, so parts moved this way follow the card's position and
// scale.
Affine2 Moved(const Affine2& base, float x, float y) {
    return base * Affine2{1, 0, 0, 1, x, y};
}

DrawCommand Box(const Affine2& transform, float width, float height, Color fill, float radius) {
    DrawCommand box;
    box.kind = DrawKind::Rect;
    box.transform = transform;
    box.width = width;
    box.height = height;
    box.color = fill;
    box.radius = radius;
    return box;
}

DrawCommand Label(const Affine2& transform, float width, float height, std::string text,
                  float fontSize, Color color, bool bold, TextAlign align = TextAlign::Center) {
    DrawCommand label;
    label.kind = DrawKind::Text;
    label.transform = transform;
    label.width = width;
    label.height = height;
    label.source = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.align = align;
    return label;
}

}  // namespace

// Set `picture`, `bodyHeight` and `width` on the result before calling AddButton, which sizes the
// button from the width and places the buttons by the other two. A later change moves the drawn
// rows but not the buttons.
DemoDialog* DemoDialog::Create(World& world, std::string name, std::string service,
                               std::string title, std::string body, Color accent) {
    GameObject* root = world.CreateObject(std::move(name));
    world.DontDestroyOnLoad(root);
    // The backdrop is a UI graphic, so that the game's UI input sees it as the topmost thing
    // under a finger and presses nothing below the dialog.
    RectTransform::Require(*root)->Stretch();
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = Color::Hex(0x0b0d17, 0.6f);
    DemoDialog* dialog = root->AddComponent<DemoDialog>();
    dialog->service = std::move(service);
    dialog->title = std::move(title);
    dialog->body = std::move(body);
    dialog->accent = accent;
    return dialog;
}

DemoDialogButton* DemoDialog::AddButton(std::string name, std::string label,
                                        platform::Function<void()> onTap, Color fill,
                                        Color labelColor) {
    GameObject* object = world().CreateObject(std::move(name), &gameObject());
    auto* button = object->AddComponent<DemoDialogButton>();
    button->label = std::move(label);
    button->size = {width - 160, ButtonHeight};
    button->fill = fill;
    button->labelColor = labelColor;
    button->onTap = std::move(onTap);
    // Counted before Layout, because Size() includes a row for each counted button.
    ++buttonCount_;
    Layout();
    return button;
}

Vec2 DemoDialog::Size() const {
    const float pictureRow = picture.empty() ? 0 : PictureHeight;
    return {width, HeaderHeight + TitleHeight + pictureRow + bodyHeight +
                       ButtonRow * static_cast<float>(buttonCount_) + FooterHeight};
}

// The card stays centred as it grows, so all buttons are placed again each time. With the default
// body and no picture, one button makes the card 840 high and sits at 420 - 300 - 260 - 85 = -225;
// a second makes it 1010 high, moves the first up to -140 and sits at -310 itself.
void DemoDialog::Layout() {
    const float top = Size().y / 2;
    float y = top - HeaderHeight - TitleHeight - (picture.empty() ? 0 : PictureHeight) -
              bodyHeight - ButtonRow / 2;
    GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.Child(i);
        if (!child->GetComponent<DemoDialogButton>()) continue;
        child->SetLocalPosition({0, y});
        y -= ButtonRow;
    }
}

void DemoDialog::Draw(DrawList& list) {
    const Affine2 card = gameObject().LocalToWorld();
    const Vec2 size = Size();
    const float top = size.y / 2;
    // A coloured card with a white sheet over all but its header.
    list.commands.push_back(Box(card, size.x, size.y, accent, Radius));
    // Shorter by the header and moved down by half of it, so the bottom edges meet: on an 840 high
    // card the sheet runs from 270 down to -420.
    list.commands.push_back(Box(Moved(card, 0, -HeaderHeight / 2), size.x, size.y - HeaderHeight,
                                Color::Hex(0xffffff), Radius));
    const float headerY = top - HeaderHeight / 2;
    // At the default width this runs from -410 to 220, ending just before the badge's left edge at
    // 235.
    list.commands.push_back(Label(Moved(card, -95, headerY), size.x - 290, HeaderHeight - 50,
                                  service, 46, Color::Hex(0xffffff), true, TextAlign::Left));
    // The badge that says none of this is a real service.
    list.commands.push_back(
        Box(Moved(card, size.x / 2 - 130, headerY), 190, 76, Color::Hex(0xffb830), 38));
    list.commands.push_back(
        Label(Moved(card, size.x / 2 - 130, headerY), 170, 60, "DEMO", 42, Ink, true));
    // From here `y` is the top edge of the next row, and each part is centred half a row below it.
    float y = top - HeaderHeight;
    list.commands.push_back(Label(Moved(card, 0, y - TitleHeight / 2), size.x - 100,
                                  TitleHeight - 40, title, 62, Ink, true));
    y -= TitleHeight;
    if (!picture.empty()) {
        DrawCommand image;
        image.kind = DrawKind::Image;
        image.transform = Moved(card, 0, y - PictureHeight / 2);
        image.width = PictureHeight - 20;
        image.height = PictureHeight - 20;
        image.source = picture;
        list.commands.push_back(image);
        y -= PictureHeight;
    }
    list.commands.push_back(Label(Moved(card, 0, y - bodyHeight / 2), size.x - 120, bodyHeight - 30,
                                  body, 44, Ink, false));
    // Placed from the bottom edge, since `y` has not been moved past the button rows.
    list.commands.push_back(Label(Moved(card, 0, -top + FooterHeight / 2), size.x - 100, 60,
                                  "演示服务 · Demo service, no real account is used", 30, InkSoft,
                                  false));
}

// Takes the local scale as the world scale, which holds for a root object such as Create makes.
// The Rect starts at the lower left corner: 920 by 840 at scale 0.5 gives 460 by 420, starting 230
// left of the centre and 210 below it.
std::optional<Rect> DemoDialog::WorldBounds() const {
    const Vec3 centre = gameObject().position();
    const Vec3 scale = gameObject().localScale();
    const Vec2 size = Size();
    const float w = size.x * scale.x;
    const float h = size.y * scale.y;
    return Rect{centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace platform
