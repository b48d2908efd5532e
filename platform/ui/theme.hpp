#pragma once

#include "platform/engine/color.hpp"
#include "platform/engine/vec2.hpp"

// The look of every widget in one place: a small flat palette, sizes in reference units
// (the portrait area is 1080 x 1920; a phone shows it about 360-430 dp wide, so 1 dp is
// roughly 2.5-3 units) and the timings of the little animations. Widgets read these as their
// defaults; scenes may override any field per object.
namespace platform::theme {

// --- Palette ---
inline constexpr Color Primary = Color::Hex(0x1f6fe6);      // buttons, the toggle's on track
inline constexpr Color PrimaryDark = Color::Hex(0x1757c2);  // outlines on primary surfaces
inline constexpr Color Accent = Color::Hex(0xffb830);       // coins, highlights
inline constexpr Color Success = Color::Hex(0x3dc47e);      // right answers
inline constexpr Color Danger = Color::Hex(0xf2545b);       // wrong answers, prices out of reach
inline constexpr Color Surface = Color::Hex(0xffffff);      // panels, popups
inline constexpr Color SurfaceAlt = Color::Hex(0xf1f3f8);   // secondary buttons, wells
inline constexpr Color Ink = Color::Hex(0x2b2d42);          // text on light surfaces
inline constexpr Color InkSoft = Color::Hex(0x8d99ae);      // hints, captions
inline constexpr Color OnPrimary = Color::Hex(0xffffff);    // text on coloured buttons
inline constexpr Color SwitchOff = Color::Hex(0xc9cfdb);    // the toggle's off track
inline constexpr Color Backdrop = Color::Hex(0x0b0d17, 0.55f);  // dims the screen under popups
inline constexpr Color TooltipFill = Color::Hex(0x2b2d42, 0.92f);

// --- Sizes (reference units) ---
// Smallest side of anything a finger must hit: 48 dp on the narrowest phones we aim at.
inline constexpr float MinTouchTarget = 132;
inline constexpr Vec2 ButtonSize{420, 150};
inline constexpr Vec2 IconButtonSize{150, 150};
inline constexpr Vec2 ToggleSize{200, 132};
inline constexpr Vec2 StepperSize{600, 150};
inline constexpr Vec2 TooltipSize{640, 180};
inline constexpr float ButtonRadius = 40;
inline constexpr float PanelRadius = 56;
inline constexpr float Spacing = 24;
inline constexpr float OutlineWidth = 6;

// --- Type (font sizes, reference units) ---
inline constexpr float FontTitle = 88;
inline constexpr float FontHeading = 68;
inline constexpr float FontButton = 56;
inline constexpr float FontBody = 48;
inline constexpr float FontSmall = 38;

// --- Motion (seconds of real time, so a paused game still animates its UI) ---
inline constexpr float ViewSeconds = 0.25f;  // views slide or fade in and out
inline constexpr float PopupSeconds = 0.25f;
inline constexpr float PressSeconds = 0.08f;     // a button shrinking under the finger
inline constexpr float ReleaseSeconds = 0.25f;   // and springing back
inline constexpr float ToggleSeconds = 0.15f;    // the switch's knob sliding across
inline constexpr float TooltipSeconds = 2.5f;    // how long a tooltip stays up
inline constexpr float PressedScale = 0.94f;     // a pressed button's size, relative to rest
inline constexpr float DisabledAlpha = 0.45f;    // a non-interactable control fades to this
inline constexpr float PopupStartScale = 0.85f;  // popups grow from this size as they appear

}  // namespace platform::theme
