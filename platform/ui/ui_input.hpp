#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/function.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/world_system.hpp"

namespace platform {

class GameObject;
class Graphic;
class UiSelectable;
class World;

// Routes the frame's fingers to the UI. Each pointer event (screen pixels, y from the
// bottom) is turned into world units by the main camera; the topmost graphic under it that
// is a raycast target (the last one drawn, see Graphic::Raycast) is what the finger touches,
// and the nearest UiSelectable on that graphic's object or above it is the control it
// presses (see UiSelectable for press, release and click).
//
// Runs in BeforeUpdate, so clicks are delivered before the frame's Update; events are taken
// in arrival order and fingers are tracked by id, independently. A control that does not
// take input still stops the finger: nothing under it is pressed.
//
// For the touch-gesture library and game code: IsOverUi answers for any screen point, now;
// StartedOverUi tells whether a finger went down over the UI, whatever the order in which
// the world's systems run in a frame.
//
// One per world: UiInput::Of(world) creates it on first use (every control does so when it
// wakes, so a scene with a button has one) and installs IsOverUi as the gesture library's
// "is this point over the UI?" hook (FingerTracker::SetOverUiQuery).
class UiInput : public WorldSystem {
  public:
    // The world's UiInput, created on first use and bound to `world` (which also hooks it
    // into the world's FingerTracker).
    static UiInput& Of(World& world);

    // The topmost raycast-target graphic at a screen point / world point, or nullptr. The
    // pointer is valid until the scene changes; do not keep it across frames.
    Graphic* RaycastScreen(Vec2 screenPoint) const;
    Graphic* RaycastWorld(Vec2 worldPoint) const;
    // True when some raycast-target graphic, or a cover, is under the screen point.
    bool IsOverUi(Vec2 screenPoint) const;
    // True when a cover, or a graphic whose nearest view does not hold `target` drawn above it
    // (a popup, a modal view, a panel opened over it), is the topmost thing at the screen
    // point: the gesture library's touch targets then leave the finger alone.
    bool CoversTarget(Vec2 screenPoint, const GameObject& target) const;
    // Something drawn over the UI by other means (an outside service's overlay) that must
    // stop fingers from pressing the controls under it: `covers(worldPoint)` answers where it
    // is. Covers stay for the life of the world; `owner` going away retires one.
    void AddCover(const Ref<Object>& owner, platform::Function<bool(Vec2 worldPoint)> covers);
    // True when finger `fingerId` went down over the UI: for a finger that is down now, or
    // that went up in the frame that is running (or, between frames, in the last one). A
    // finger that went down in the running frame is answered even before this system has
    // seen it. False for any other id.
    bool StartedOverUi(int fingerId) const;
    // The control that finger `fingerId` is pressing, or none.
    Ref<UiSelectable> PressedBy(int fingerId) const;
    // Fingers down now (as far as this system has seen the frame).
    int FingerCount() const { return static_cast<int>(fingers_.size()); }

    void BeforeUpdate(World& world) override;

  private:
    struct Contact {
        int id = 0;
        bool startedOverUi = false;
        Ref<UiSelectable> pressed;
        bool over = false;
    };
    Ref<UiSelectable> ControlAt(Vec2 screenPoint, bool* overUi) const;
    void Down(int id, Vec2 screen);
    void Move(int id, Vec2 screen);
    void Up(int id, Vec2 screen, bool cancelled);

    struct Cover {
        Ref<Object> owner;
        platform::Function<bool(Vec2)> covers;
    };
    bool Covered(Vec2 screenPoint) const;

    // What lay under a press of this frame before the frame's events were routed: a tap
    // pressed and lifted within one frame may close the popup it landed on before the
    // gestures ask whether the popup covered their object.
    struct PressSeen {
        Vec2 screen;
        bool covered = false;
        bool onGraphic = false;
        Ref<GameObject> graphic;  // none once the graphic is gone
    };
    bool Covers(const GameObject& ui, const GameObject& target) const;

    // The graphics of active objects in hierarchy order, kept while the world's hierarchy
    // stays as it was (World::HierarchyVersion): a raycast walks them, not every component.
    const std::vector<Graphic*>& Graphics() const;

    World* world_ = nullptr;
    mutable std::vector<Graphic*> graphics_;
    mutable std::uint64_t graphicsVersion_ = ~std::uint64_t{0};
    std::vector<Cover> covers_;
    std::vector<PressSeen> pressesSeen_;  // this frame's (frameSeen_)
    long frameSeen_ = -1;                 // the world frame whose events were routed last
    std::vector<Contact> fingers_;
    std::vector<Contact> released_;  // went up in frame frameSeen_
};

}  // namespace platform
