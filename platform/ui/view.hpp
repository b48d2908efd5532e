#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/group_effect.hpp"
#include "platform/ui/view_animation.hpp"

namespace platform {

enum class ViewState { Visible, Hidden, Showing, Hiding };
// "Visible", "Hidden", "Showing", "Hiding".
const char* ViewStateName(ViewState state);

// A panel that shows and hides with an animation: a full-screen view or a part of the
// screen (a bar, a container, a popup's content); both behave alike.
//
// States: Hidden -Show-> Showing -(animation ends)-> Visible -Hide-> Hiding -(ends)-> Hidden.
// Show while Hiding turns back smoothly from where the view is, and so does Hide while
// Showing; the turn takes the part of the duration already travelled. Show while Visible or
// Showing, and Hide while Hidden or Hiding, change nothing and fire nothing. Toggle hides a
// view that is Visible or Showing and shows one that is Hidden or Hiding.
//
// Callbacks: Show fires onShow as it starts and onShown when the view is fully visible; Hide
// fires onHide as it starts and onHidden when the view is hidden. The variants taking
// fireCallbacks = false make the same move silently (both callbacks of that move); the plain
// Show, Hide and Toggle always fire them. A move that is turned back before it ends never
// fires its ending callback.
//
// Objects: a hidden view keeps its object inactive (deactivated when hiding ends, before
// onHidden); Show activates it. While Hidden, activating the object from outside does not
// show it: the view deactivates it again at once (so code may activate a panel to let it
// wake, and the panel still starts in the state configured by visibleAtStart).
//
// Animations run in real time, so a paused game still animates its UI. While hiding the view
// ignores fingers: touches go to what lies under it. The slide moves the RectTransform's
// animation offset and the scale multiplies the object's scale at rest (taken when a move
// starts from rest), so layout and the view's own position are never changed.
class View : public Component, public GroupEffect {
    PLATFORM_COMPONENT(View, Component, GroupEffect)
  public:
    // The state when the view wakes: Visible (true, the default) or Hidden.
    bool visibleAtStart = true;
    ViewAnimation showAnimation;
    ViewAnimation hideAnimation;
    Event<> onShow;
    Event<> onShown;
    Event<> onHide;
    Event<> onHidden;

    ViewState state() const;
    // Visible or Showing.
    bool IsVisible() const;

    void Show() { Show(true); }
    void Show(bool fireCallbacks);
    void Hide() { Hide(true); }
    void Hide(bool fireCallbacks);
    void Toggle() { Toggle(true); }
    void Toggle(bool fireCallbacks);
    // Show (true) or Hide (false), firing the callbacks.
    void SetVisible(bool visible) { visible ? Show(true) : Hide(true); }
    // Ends in Visible / Hidden at once, with no animation, firing the move's callbacks (both
    // its starting and its ending one) when asked and when the state changes.
    void ShowInstantly(bool fireCallbacks = true);
    void HideInstantly(bool fireCallbacks = true);

    float GroupAlpha() const override { return alpha_; }
    bool GroupInteractable() const override { return state_ != ViewState::Hiding; }
    bool GroupBlocksRaycasts() const override { return state_ != ViewState::Hiding; }
    // A hiding view is still drawn (it animates out): only a hidden one hides its subtree.
    bool HidesSubtree() const override { return state() == ViewState::Hidden; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    struct Pose {
        float alpha = 1;
        Vec2 offset;  // parent's local units
        float scale = 1;
    };
    void Initialise() const;
    void Move(bool show, bool fireCallbacks, bool instant);
    void Finish(unsigned move);
    Pose MovedPose(const ViewAnimation& animation);
    void ApplyPose(const Pose& pose);
    static Pose Blend(const Pose& a, const Pose& b, float t);

    mutable bool initialised_ = false;
    mutable ViewState state_ = ViewState::Visible;
    float alpha_ = 1;
    Pose pose_;
    float visibility_ = 1;  // how far shown, 0..1, linear in time
    Vec3 restScale_{1, 1, 1};
    bool fire_ = true;   // the running move fires its callbacks
    unsigned move_ = 0;  // counts moves, so a finished or turned-back one is known
    bool warnedEase_ = false;
    Tween tween_;
};

}  // namespace platform
