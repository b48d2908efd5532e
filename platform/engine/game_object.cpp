/*
 * Keeps the tree of game objects: ownership, order among siblings, transforms and active state. A
 * parent owns its children by unique_ptr and a scene owns its roots the same way; attaching sets
 * scene_ on a root alone, so descendants find their scene by climbing. World transforms are worked
 * out on demand up the parent chain, with nothing cached. Changes to the tree, the components or
 * the active state are reported to the World, which also receives the objects whose active state
 * flipped.
 */
#include "platform/engine/game_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/log.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/world.hpp"

namespace platform {
namespace {

// Scales first, then rotates counter-clockwise, then translates. With scale (2, 1) and 90 degrees,
// the local point (1, 0) lands at position + (0, 2).
Affine2 LocalMatrix(Vec3 position, Vec3 scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Most objects are not rotated: no sine and cosine for them (sin(±0) is ±0, cos(±0) is 1).
    const float c = degrees == 0 ? 1.0f : std::cos(radians);
    const float s = degrees == 0 ? radians : std::sin(radians);
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, position.x, position.y};
}

Vec2 Apply(const Affine2& m, Vec2 p) {
    return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f};
}

// For a single local matrix the determinant is scale.x * scale.y, so a zero scale leaves nothing
// to invert; the result is then the origin instead of a division by zero.
Vec2 ApplyInverse(const Affine2& m, Vec2 p) {
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return {0, 0};
    const float x = p.x - m.e;
    const float y = p.y - m.f;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

namespace {
template <class List>
int IndexIn(const List& list, const GameObject* object) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object) return static_cast<int>(i);
    return -1;
}

// Returns whether the object moved.
template <class List>
bool MoveTo(List& list, const GameObject* object, int index) {
    const int from = IndexIn(list, object);
    if (from < 0) return false;
    const int last = static_cast<int>(list.size()) - 1;
    // `to` is the index after the move: in [A, B, C], moving A to 1 erases it to [B, C], then
    // inserts it to give [B, A, C].
    const int to = std::clamp(index, 0, last);
    if (to == from) return false;
    // Moved out first, so that erase destroys an empty pointer and not the object.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    return true;
}
}  // namespace

// -1 for an object that is in neither a parent's nor a scene's list.
int GameObject::SiblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    return scene_ ? IndexIn(scene_->roots_, this) : -1;
}

void GameObject::SetSiblingIndex(int index) {
    const bool moved = parent_ ? MoveTo(parent_->children_, this, index)
                               : scene_ && MoveTo(scene_->roots_, this, index);
    if (moved) world_->HierarchyChanged();
}

void GameObject::SetAsLastSibling() {
    // Larger than any real index; MoveTo clamps it to the last place.
    SetSiblingIndex(1 << 30);
}

// An object counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// The object must be in its parent's or scene's list. The returned pointer is its only owner, so
// dropping it destroys the object.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int index = IndexIn(list, this);
    std::unique_ptr<GameObject> self = std::move(list[index]);
    list.erase(list.begin() + index);
    parent_ = nullptr;
    scene_ = nullptr;
    world_->HierarchyChanged();
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    auto& list = parent ? parent->children_ : scene->roots_;
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    list.push_back(std::move(self));
    world_->HierarchyChanged();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || IsDestroyed()) return;
    if (parent && parent->IsChildOf(this)) {
        LogError("SetParent: '" + name_ + "' cannot be moved under its own descendant '" +
                 parent->name_ + "'");
        return;
    }
    // World values and the scene are read before detaching, which clears both links they are found
    // through. A null parent makes the object a root of the same scene.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    Scene* home = scene();
    auto self = DetachFromParent();
    AttachTo(parent, home, std::move(self));
    // Converted against the new parent, so this must follow AttachTo. Scale is not compensated:
    // under a parent of scale 2 the object looks twice as large.
    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActiveInHierarchy();
}

// Takes the first child of each name without backtracking: for "a/b", a second "a" is not tried
// when the first has no "b". An empty path gives nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Affine2 GameObject::LocalToWorld() const {
    const Affine2 local = LocalMatrix(localPosition_, localScale_, localRotation_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

// Only x and y go through the parent's matrix; z is a plain sum up the chain, untouched by scale.
Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    const Vec2 p = Apply(parent_->LocalToWorld(), localPosition_.xy());
    return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void GameObject::SetPosition(Vec3 worldPosition) {
    if (!parent_) {
        localPosition_ = worldPosition;
        return;
    }
    const Vec2 p = ApplyInverse(parent_->LocalToWorld(), worldPosition.xy());
    localPosition_ = {p.x, p.y, worldPosition.z - parent_->position().z};
}

// Degrees are summed without wrapping, so 270 under 180 reads 450.
float GameObject::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Vec2 p = Apply(LocalToWorld(), local.xy());
    return {p.x, p.y, position().z + local.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec2 p = ApplyInverse(LocalToWorld(), world.xy());
    return {p.x, p.y, world.z - position().z};
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_->HierarchyChanged();
    // By now the owner is set and the component is in the list, so code run on enabling can rely
    // on both.
    if (!building_ && !destroying_ && activeInHierarchy_) world_->EnableComponent(raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (const auto& child : children_) child->CollectSubtree(out);
}

// Updates the flags of the whole affected subtree before the World is told, so whatever it runs
// sees a consistent tree. The list holds parents before their children.
void GameObject::RefreshActiveInHierarchy() {
    std::vector<GameObject*> changed;
    // Children whose own state does not change keep their subtree's state too.
    auto collect = [&changed](auto& self, GameObject* object, bool parentActive) -> void {
        const bool now = object->activeSelf_ && parentActive && !object->destroying_;
        if (now == object->activeInHierarchy_) return;
        object->activeInHierarchy_ = now;
        changed.push_back(object);
        for (const auto& child : object->children_) self(self, child.get(), now);
    };
    // A root has no parent to switch it off, so it counts as under an active one.
    collect(collect, this, parent_ ? parent_->activeInHierarchy_ : true);
    if (changed.empty()) return;
    world_->HierarchyChanged();
    // The flags are kept current even while building or destroying; only the component calls are
    // held back.
    if (building_ || destroying_) return;
    if (activeInHierarchy_)
        world_->ActivateComponents(changed);
    else
        world_->DeactivateComponents(changed);
}

}  // namespace platform
