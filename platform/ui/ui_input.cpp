#include "platform/ui/ui_input.hpp"

#include <algorithm>

#include "platform/engine/world.hpp"
#include "platform/touch/finger_tracker.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_selectable.hpp"
#include "platform/ui/view.hpp"

namespace platform {

UiInput& UiInput::Of(World& world) {
    UiInput& input = world.Get<UiInput>();
    if (input.world_ != &world) {
        input.world_ = &world;
        // The gesture library asks us whether a finger starts over the UI; both systems
        // belong to the world, so the hook never outlives what it reads.
        world.Get<FingerTracker>().SetOverUiQuery(
            [&input](Vec2 screenPoint) { return input.IsOverUi(screenPoint); });
        world.Get<FingerTracker>().SetCoversTargetQuery(
            [&input](Vec2 screenPoint, const GameObject& target) {
                return input.CoversTarget(screenPoint, target);
            });
    }
    return input;
}

const std::vector<Graphic*>& UiInput::Graphics() const {
    if (graphicsVersion_ != world_->HierarchyVersion()) {
        graphicsVersion_ = world_->HierarchyVersion();
        graphics_ = world_->FindObjectsOfType<Graphic>();
    }
    return graphics_;
}

Graphic* UiInput::RaycastWorld(Vec2 worldPoint) const {
    if (!world_) return nullptr;
    // The topmost is the last in hierarchy order: searched from the end, it is the first hit.
    const std::vector<Graphic*>& graphics = Graphics();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
        if ((*graphic)->Raycast(worldPoint)) return *graphic;
    return nullptr;
}

Graphic* UiInput::RaycastScreen(Vec2 screenPoint) const {
    if (!world_) return nullptr;
    return RaycastWorld(world_->camera().ScreenToWorldPoint(Vec3(screenPoint)).xy());
}

void UiInput::AddCover(const Ref<Object>& owner, platform::Function<bool(Vec2 worldPoint)> covers) {
    if (covers) covers_.push_back({owner, std::move(covers)});
}

bool UiInput::Covered(Vec2 screenPoint) const {
    if (!world_) return false;
    const Vec3 world = world_->camera().ScreenToWorldPoint({screenPoint.x, screenPoint.y});
    for (const Cover& cover : covers_)
        if ((!cover.owner.IsBound() || cover.owner) && cover.covers(world.xy())) return true;
    return false;
}

bool UiInput::IsOverUi(Vec2 screenPoint) const {
    return Covered(screenPoint) || RaycastScreen(screenPoint) != nullptr;
}

bool UiInput::CoversTarget(Vec2 screenPoint, const GameObject& target) const {
    if (world_ && frameSeen_ == world_->time().frameCount) {
        for (const PressSeen& press : pressesSeen_) {
            if (press.screen != screenPoint) continue;
            if (press.covered) return true;
            if (!press.onGraphic) return false;
            // Gone with this very press (a popup's close button): it was over the target.
            if (!press.graphic) return true;
            return Covers(*press.graphic, target);
        }
    }
    if (Covered(screenPoint)) return true;
    const Graphic* graphic = RaycastScreen(screenPoint);
    return graphic && Covers(graphic->gameObject(), target);
}

bool UiInput::Covers(const GameObject& ui, const GameObject& target) const {
    if (ui.IsChildOf(&target) || target.IsChildOf(&ui)) return false;
    // A graphic whose nearest view also holds the target (a picture of the level beside it)
    // does not cover it; one in a view of its own that lies apart from the target does: a
    // popup, the settings, or a panel opened over the level inside the level's own screen.
    bool inAView = false;
    for (const GameObject* o = &ui; o && !inAView; o = o->parent()) {
        if (!o->GetComponent<View>()) continue;
        if (target.IsChildOf(o)) return false;
        inAView = true;
    }
    if (!inAView) return false;
    const GameObject* last = nullptr;
    world_->VisitObjects([&](GameObject* object) {
        if (object == &ui || object == &target) last = object;
        return true;
    });
    return last == &ui;
}

bool UiInput::StartedOverUi(int fingerId) const {
    if (world_ && world_->time().frameCount != frameSeen_ && world_->InFrame()) {
        // This frame's events are not routed yet: a finger that goes down now is judged
        // where it goes down; one that went down earlier keeps its record.
        bool result = false, found = false;
        for (const PointerEvent& e : world_->input().PointerEvents())
            if (e.id == fingerId && e.phase == PointerPhase::Down) {
                found = true;
                result = IsOverUi(e.position);
            }
        if (found) return result;
        for (const Contact& f : fingers_)
            if (f.id == fingerId) return f.startedOverUi;
        return false;
    }
    for (const Contact& f : fingers_)
        if (f.id == fingerId) return f.startedOverUi;
    for (const Contact& f : released_)
        if (f.id == fingerId) return f.startedOverUi;
    return false;
}

Ref<UiSelectable> UiInput::PressedBy(int fingerId) const {
    for (const Contact& f : fingers_)
        if (f.id == fingerId) return f.pressed;
    return nullptr;
}

Ref<UiSelectable> UiInput::ControlAt(Vec2 screenPoint, bool* overUi) const {
    if (Covered(screenPoint)) {
        if (overUi) *overUi = true;
        return nullptr;
    }
    Graphic* graphic = RaycastScreen(screenPoint);
    if (overUi) *overUi = graphic != nullptr;
    if (!graphic) return nullptr;
    return graphic->gameObject().GetComponentInParent<UiSelectable>();
}

void UiInput::BeforeUpdate(World& world) {
    if (world_ != &world) Of(world);  // made with world.Get<UiInput>(): bind it now
    frameSeen_ = world.time().frameCount;
    released_.clear();
    // A copy: listeners may push more input, which waits for the next frame anyway.
    const std::vector<PointerEvent> events = world.input().PointerEvents();
    pressesSeen_.clear();
    for (const PointerEvent& e : events) {
        if (e.phase != PointerPhase::Down) continue;
        const Graphic* graphic = RaycastScreen(e.position);
        pressesSeen_.push_back({e.position, Covered(e.position), graphic != nullptr,
                                graphic ? &graphic->gameObject() : nullptr});
    }
    for (const PointerEvent& e : events) {
        switch (e.phase) {
            case PointerPhase::Down:
                Down(e.id, e.position);
                break;
            case PointerPhase::Move:
                Move(e.id, e.position);
                break;
            case PointerPhase::Up:
                Up(e.id, e.position, false);
                break;
            case PointerPhase::Cancel:
                Up(e.id, e.position, true);
                break;
        }
    }
}

void UiInput::Down(int id, Vec2 screen) {
    // A second down for a finger that is still down: the first one was lost; cancel it.
    if (std::any_of(fingers_.begin(), fingers_.end(),
                    [id](const Contact& f) { return f.id == id; }))
        Up(id, screen, true);
    Contact finger;
    finger.id = id;
    Ref<UiSelectable> control = ControlAt(screen, &finger.startedOverUi);
    if (control && control->IsInteractable()) {
        finger.pressed = control;
        finger.over = true;
    }
    fingers_.push_back(finger);
    if (finger.pressed) finger.pressed->PointerDown(id);
}

void UiInput::Move(int id, Vec2 screen) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [id](const Contact& f) { return f.id == id; });
    if (it == fingers_.end() || !it->pressed) return;
    const Ref<UiSelectable> pressed = it->pressed;
    const bool over = ControlAt(screen, nullptr) == pressed;
    if (over == it->over) return;
    it->over = over;
    pressed->PointerOver(id, over);
}

void UiInput::Up(int id, Vec2 screen, bool cancelled) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [id](const Contact& f) { return f.id == id; });
    if (it == fingers_.end()) return;
    const Contact finger = *it;
    fingers_.erase(it);
    released_.push_back(finger);
    if (!finger.pressed) return;
    const bool over = !cancelled && ControlAt(screen, nullptr) == finger.pressed;
    finger.pressed->PointerUp(id, over, cancelled);
}

}  // namespace platform
