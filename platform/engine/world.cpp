/*
 * Keeps two scenes, runs the lifecycle hooks of their components and advances them frame by frame.
 * Objects enter through CreateObject or Instantiate, and leave through Destroy, which parks them
 * in releasedObjects_ until ReleaseDestroyed frees them. Step drives the rest: it moves the clock,
 * runs systems and components, applies queued scene loads, frees destroyed objects and builds the
 * draw list. A change to the hierarchy raises hierarchyVersion_, which makes CollectUpdatable
 * rebuild the list of components to update. Hooks can change the very objects being walked, so
 * state flags are set before a hook is called.
 */
#include "platform/engine/world.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/log.hpp"

namespace platform {
namespace {
World* current_world = nullptr;
}

World::World(Backend* backend)
    : backend_(backend),
      previousCurrent_(current_world),
      activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    current_world = this;
    if (backend_) camera_.SetScreen(backend_->Screen());
}

World::~World() {
    inFrame_ = false;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // Destroy takes a root out of its scene, so the loop runs over a copy of the pointers
        // instead of roots_ itself.
        std::vector<GameObject*> roots;
        for (const auto& root : scene->roots_) roots.push_back(root.get());
        for (GameObject* root : roots) Destroy(root);
    }
    // Frees the objects while the systems still exist, so object destructors run before any system
    // goes.
    ReleaseDestroyed();
    systems_.clear();
    if (current_world == this) current_world = previousCurrent_;
}

World& World::Current() {
    if (!current_world) {
        std::fputs("fatal: no World exists\n", stderr);
        std::abort();
    }
    return *current_world;
}

World* World::CurrentOrNull() {
    return current_world;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    // A destroyed parent counts as none, and the new object becomes a root of the active scene.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    object->building_ = openBuilds_ > 0 || (parent && parent->building_);
    // A child made under a parent that is being destroyed starts out inactive and marked the same
    // way; the second CollectSubtree in Destroy picks it up.
    object->destroying_ = parent && parent->destroying_;
    object->AttachTo(parent, activeScene_.get(), std::move(owned));
    object->activeInHierarchy_ =
        !object->destroying_ && (parent ? parent->activeInHierarchy_ : true);
    return object;
}

void World::EnableComponent(Component* component) {
    if (!component->awoken_) {
        // Set before the call, so that a nested activation from inside Awake does not run Awake
        // again.
        component->awoken_ = true;
        component->Awake();
    }
    // Checked after Awake, because Awake may itself disable or destroy the component.
    if (component->enableDelivered_ || !component->IsActiveAndEnabled()) return;
    component->enableDelivered_ = true;
    component->OnEnable();
}

// enableDelivered_ pairs the two hooks: OnDisable runs only after a delivered OnEnable, and once
// for each.
void World::DisableComponent(Component* component) {
    if (!component->enableDelivered_) return;
    component->enableDelivered_ = false;
    component->OnDisable();
}

void World::ActivateComponents(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        // Indexes, not iterators: a hook may add components to this object.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            // Checked again before each component, since the previous hook may have deactivated or
            // destroyed the object; its remaining components then get no hooks here.
            if (!object->activeInHierarchy_ || object->destroying_ || object->building_) break;
            Component* component = object->components_[i].get();
            if (!component->IsDestroyed() && !component->destroying_) EnableComponent(component);
        }
    }
}

void World::DeactivateComponents(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects)
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            DisableComponent(object->components_[i].get());
}

// Works in passes over the subtree: mark it, disable its components, run OnDestroy, then mark
// everything destroyed. While OnDestroy hooks run, Refs to the subtree's objects can therefore
// still be read.
void World::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed() || object->destroying_) return;
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    // Marking the whole subtree before the first hook makes a nested Destroy on any of these
    // objects return at once.
    for (GameObject* o : subtree) o->destroying_ = true;
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // A component already marked is in the middle of its own Destroy, which has dealt with
            // OnDisable.
            if (!c->destroying_) DisableComponent(c);
        }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroying_ || c->IsDestroyed()) continue;
            c->destroying_ = true;
            // A component that was never awoken, such as one on an object that was never active,
            // gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
        }
    // The hooks may have added objects or components; they go with the subtree.
    subtree.clear();
    object->CollectSubtree(subtree);
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            c->destroying_ = true;
            c->MarkDestroyed();
        }
        o->destroying_ = true;
        o->activeInHierarchy_ = false;
        o->MarkDestroyed();
    }
    // Ownership moves here, which keeps the memory valid for callers still on the stack. Outside a
    // frame it stays until the next Step reaches ReleaseDestroyed or the world is destroyed.
    releasedObjects_.push_back(object->DetachFromParent());
}

void World::Destroy(Component* component) {
    if (!component || component->IsDestroyed() || component->destroying_) return;
    GameObject& owner = component->gameObject();
    // The owner's own destruction covers its components, so nothing is done twice.
    if (owner.destroying_) return;
    DisableComponent(component);
    component->destroying_ = true;
    if (component->awoken_) component->OnDestroy();
    component->MarkDestroyed();
    // Forces frameComponents_ to be collected again next frame; otherwise it would keep a pointer
    // to memory that ReleaseDestroyed frees.
    HierarchyChanged();
    // Left in place until the end of the frame: loops over the owner's components by index
    // must not shift under their feet.
    if (std::find(ownersToCompact_.begin(), ownersToCompact_.end(), owner.Lifeline()) ==
        ownersToCompact_.end())
        ownersToCompact_.push_back(owner.Lifeline());
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistentScene_.get()) return;
    auto owned = root->DetachFromParent();
    root->AttachTo(nullptr, persistentScene_.get(), std::move(owned));
}

void World::CompleteBuild(const std::vector<GameObject*>& roots) {
    // The count drops before the hooks run, so with no other build open, objects that hooks create
    // are not marked as being built.
    if (openBuilds_ > 0) --openBuilds_;
    std::vector<GameObject*> objects;
    for (GameObject* root : roots)
        if (root && !root->IsDestroyed()) root->CollectSubtree(objects);
    // Cleared on all the objects before any hook runs, because ActivateComponents passes over an
    // object still marked as building.
    for (GameObject* o : objects) o->building_ = false;
    HierarchyChanged();
    ActivateComponents(objects);
}

GameObject* World::Instantiate(const Template& source, GameObject* parent) {
    BeginBuild();
    const std::vector<GameObject*> roots = source.Build(*this, parent);
    CompleteBuild(roots);
    return roots.empty() ? nullptr : roots.front();
}

GameObject* World::Instantiate(const Template& source, Vec3 worldPosition, GameObject* parent) {
    BeginBuild();
    const std::vector<GameObject*> roots = source.Build(*this, parent);
    if (!roots.empty()) {
        // Placed before CompleteBuild, so Awake and OnEnable already see the final position. Only
        // the first root is moved; further roots keep the template's values.
        roots.front()->SetPosition(worldPosition);
        roots.front()->SetRotation(0);
    }
    CompleteBuild(roots);
    return roots.empty() ? nullptr : roots.front();
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitObjects([&](GameObject* o) {
        if (o->activeInHierarchy_ && o->tag_ == tag) found = o;
        // Returning false ends the walk at the first match.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitObjects([&](GameObject* o) {
        if (o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o);
        return true;
    });
    return found;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    VisitObjects([&](GameObject* o) {
        if (!o->activeInHierarchy_) return true;
        if (o->name_ == nameOrPath) {
            found = o;
        } else if (nameOrPath.find('/') != std::string_view::npos) {
            // The path is built only for a query containing a slash. "Canvas/PlayView" (15
            // characters) matches "Main/Canvas/PlayView" (20) because the character at index 20 -
            // 15 - 1 = 4 is a slash; "BigCanvas/PlayView" has a "g" before the match and is
            // refused.
            const std::string path = o->Path();
            if (path == nameOrPath ||
                (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                 path[path.size() - nameOrPath.size() - 1] == '/'))
                found = o;
        }
        return found == nullptr;
    });
    return found;
}

void World::VisitObjects(const platform::Function<bool(GameObject*)>& visit) const {
    // The lambda receives itself as an argument in order to recurse, parent before children. It
    // iterates over the live child lists, so visit must not add, move or remove objects.
    auto walk = [&visit](auto& self, GameObject* o) -> bool {
        if (!visit(o)) return false;
        for (const auto& child : o->children_)
            if (!self(self, child.get())) return false;
        return true;
    };
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (const auto& root : scene->roots_)
            if (!walk(walk, root.get())) return;
}

bool World::LoadScene(const std::string& name) {
    if (inFrame_) {
        auto load = std::make_shared<SceneLoad>(name);
        load->deferred_ = true;
        sceneLoads_.push_back(load);
        return true;
    }
    TemplateRef data = sceneSource_ ? sceneSource_(name) : nullptr;
    if (!data) {
        // A scene source logs its own failures, so only its absence is reported here.
        if (!sceneSource_) LogError("Cannot load scene '" + name + "': no scene source");
        return false;
    }
    ReplaceActiveScene(name, data);
    return true;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(name);
    sceneLoads_.push_back(load);
    return load;
}

void World::ReplaceActiveScene(const std::string& name, const TemplateRef& data) {
    std::vector<GameObject*> roots;
    for (const auto& root : activeScene_->roots_) roots.push_back(root.get());
    for (GameObject* root : roots) Destroy(root);
    // The Scene object is reused and only renamed. Destruction hooks of the old objects still see
    // the old name, and creation hooks of the new ones see the new name.
    activeScene_->name_ = name;
    BeginBuild();
    const std::vector<GameObject*> built = data->Build(*this, nullptr);
    CompleteBuild(built);
}

// A background load takes two passes: the first reads the data, sets progress to 0.9 and puts the
// load in waiting; the second replaces the scene. A deferred LoadScene reads and replaces in one
// pass. Several deferred loads replace the scene one after another, so the last that can be read
// remains.
void World::ProcessSceneLoads() {
    // Loads asked for while these run wait for the next frame.
    std::vector<std::shared_ptr<SceneLoad>> loads;
    loads.swap(sceneLoads_);
    std::vector<std::shared_ptr<SceneLoad>> waiting;
    for (const auto& load : loads) {
        if (!load->deferred_ && !load->data_) {
            // First frame of a background load: read and check the data only.
            load->data_ = sceneSource_ ? sceneSource_(load->sceneName_) : nullptr;
            if (!load->data_) {
                if (!sceneSource_)
                    LogError("Cannot load scene '" + load->sceneName_ + "': no scene source");
                load->Finish(true);
                continue;
            }
            load->progress_ = 0.9f;
            waiting.push_back(load);
            continue;
        }
        TemplateRef data =
            load->data_ ? load->data_ : (sceneSource_ ? sceneSource_(load->sceneName_) : nullptr);
        if (!data) {
            if (!sceneSource_)
                LogError("Cannot load scene '" + load->sceneName_ + "': no scene source");
            load->Finish(true);
            continue;
        }
        ReplaceActiveScene(load->sceneName_, data);
        load->Finish(false);
    }
    // Loads already read go ahead of those requested by hooks or callbacks during this pass.
    waiting.insert(waiting.end(), sceneLoads_.begin(), sceneLoads_.end());
    sceneLoads_.swap(waiting);
}

void World::ReleaseDestroyed() {
    for (const auto& lifeline : ownersToCompact_) {
        auto* owner = static_cast<GameObject*>(lifeline->object);
        // The owner itself was destroyed in the meantime; its components are freed together with
        // it.
        if (!owner) continue;
        std::erase_if(owner->components_, [](const auto& c) { return c->IsDestroyed(); });
    }
    ownersToCompact_.clear();
    // Destructors of released objects must not find them again.
    auto released = std::move(releasedObjects_);
    releasedObjects_.clear();
    released.clear();
}

void World::CollectUpdatable() {
    // collectedVersion_ starts at the largest 64-bit value and hierarchyVersion_ at 0, so the
    // first call collects.
    if (collectedVersion_ == hierarchyVersion_) return;
    collectedVersion_ = hierarchyVersion_;
    frameComponents_.clear();
    VisitComponents(false, [this](Component* c) {
        if (c->enabled_) frameComponents_.push_back(c);
        return true;
    });
}

void World::DrawUnderScenes(GameObject* root) {
    // Only roots qualify, and the loop below keeps a root from being listed, and so drawn, twice.
    if (!root || root->parent()) return;
    for (const Ref<GameObject>& under : drawnUnder_)
        if (under.get() == root) return;
    drawnUnder_.emplace_back(root);
}

void World::BuildDrawList() {
    nextList_.clearColor = clearColor_;
    nextList_.commands.clear();
    const auto draw = [this](Component* c) {
        if (c->enabled_) c->Draw(nextList_);
        return true;
    };
    // Dead entries must go first, because the loop below dereferences each Ref and a Ref that is
    // none stops the program.
    std::erase_if(drawnUnder_, [](const Ref<GameObject>& root) { return !root; });
    const auto under = [this](const GameObject* root) {
        for (const Ref<GameObject>& first : drawnUnder_)
            if (first.get() == root) return true;
        return false;
    };
    // A listed root that has since been given a parent is passed over here and drawn with that
    // parent's tree below.
    for (const Ref<GameObject>& root : drawnUnder_)
        if (!root->parent()) root->VisitComponents(false, draw);
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (const auto& root : scene->roots_)
            if (drawnUnder_.empty() || !under(root.get())) root->VisitComponents(false, draw);
}

void World::Step(double realDeltaSeconds) {
    inFrame_ = true;
    if (backend_) camera_.SetScreen(backend_->Screen());
    // A negative delta counts as zero, so the clock never runs backwards.
    const double realSeconds = std::max(0.0, realDeltaSeconds);
    const float real = static_cast<float>(realSeconds);
    time_.unscaledDeltaTime = real;
    // The cap applies before the scale: with the default cap of 1/3 s, a 2 s pause at time scale
    // 0.5 gives a deltaTime of about 0.167, while unscaledDeltaTime stays 2.
    time_.deltaTime = std::min(real, maximumDeltaTime_) * time_.timeScale;
    time_.unscaledTime += realSeconds;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    input_.BeginFrame();

    // By index, since a hook may add a system through Get, which can reallocate the vector; a
    // system added this way is reached in the same loop.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameStarted(*this);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate(*this);

    // Collected after BeforeUpdate, so components created there still take part in this frame,
    // while those created later wait for the next.
    CollectUpdatable();
    // A component destroyed by an earlier hook of this frame is skipped: its memory lives
    // until ReleaseDestroyed, so the check is safe.
    for (Component* c : frameComponents_)
        if (!c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    // A component that missed the Start loop, for example one enabled by another's Update, is
    // skipped until a later frame has started it.
    for (Component* c : frameComponents_)
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate(*this);

    for (Component* c : frameComponents_)
        if (c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate(*this);

    // Runs before ReleaseDestroyed, so the memory of a replaced scene is freed in the same frame,
    // and before BuildDrawList, so the new scene is drawn at once.
    ProcessSceneLoads();
    input_.EndFrame();
    ReleaseDestroyed();

    BuildDrawList();
    // The new list takes the last one's place by a swap: the old one's storage is reused by the
    // next build, and nothing is copied.
    const bool changed = nextList_ != drawList_;
    if (changed) std::swap(nextList_, drawList_);
    // presentedOnce_ makes the first list go out even when it equals the default one. Without a
    // backend the list is still built and kept for drawList().
    if (backend_ && (changed || !presentedOnce_)) {
        backend_->Present(drawList_);
        presentedOnce_ = true;
    }
    inFrame_ = false;
}

}  // namespace platform
