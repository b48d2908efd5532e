#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/backend.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/component_cast.hpp"
#include "platform/engine/draw_list.hpp"
#include "platform/engine/frame_time.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/scene_load.hpp"
#include "platform/engine/template.hpp"
#include "platform/engine/type_id.hpp"
#include "platform/engine/world_system.hpp"

namespace platform {

// Where scenes come from: reads a scene's data by name and checks it. Returns nullptr,
// after logging why, when the scene cannot be loaded. The data layer installs one.
using SceneSource = platform::Function<TemplateRef(const std::string& sceneName)>;

// The world: the loaded scenes, their objects, the clock, input and per-world systems.
// Everything runs on the main thread.
//
// Lifecycle, in one place:
// - Creation. An object built from a template (a scene, a level) gets its hooks when the
//   whole build is complete: for each object in hierarchy order, for each component in
//   order, Awake then OnEnable (OnEnable only if enabled). Objects that are inactive get
//   neither until they are first activated. AddComponent on an active object outside a
//   build runs Awake and OnEnable at once, before it returns.
// - Start runs once per component before its first Update: at the start of the update
//   phase of the next frame stepped after creation (all pending Starts of a frame run
//   before any Update of that frame). A component disabled then gets Start when first
//   updated. A component created during a frame's update phase starts in the next frame.
// - Update then LateUpdate run every frame for enabled components of active objects, in
//   hierarchy order (active scene first, then the persistent scene).
// - SetActive(false) runs OnDisable on the components that were enabled; SetActive(true)
//   runs Awake (if never run) and OnEnable. SetEnabled does the same for one component.
// - Destruction is immediate: Destroy(object) runs, on the whole subtree in hierarchy
//   order (parent before children), first OnDisable for every component that was enabled,
//   then OnDestroy for every component that had been awoken, then marks all of them
//   destroyed, so every Ref to them reads none, and takes the subtree out of the scene.
//   Only the memory is released later, at the end of the frame, so code that is still on
//   the stack of a destroyed object can return safely. Destroying an object twice, or from
//   its own destruction hooks, does nothing more.
// - A scene load replaces the active scene at the end of the frame in which it was asked
//   for (LoadScene) or over the following frames (LoadSceneAsync): the old scene's objects
//   are destroyed as above (the persistent scene's stay), then the new scene is built and
//   its creation hooks run.
//
// Frame order (Step): input queued -> systems' FrameStarted, then BeforeUpdate -> Start ->
// Update ->
// systems' AfterUpdate (tweens, delayed calls) -> LateUpdate -> systems' AfterLateUpdate
// -> scene loads -> release of destroyed objects -> draw list, presented if it changed.
class World {
  public:
    explicit World(Backend* backend = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that the game's free functions act on: the most recently created one that
    // still exists. Asserts (stops the program) when there is none.
    static World& Current();
    static World* CurrentOrNull();

    Backend* backend() const { return backend_; }
    void SetBackend(Backend* backend) { backend_ = backend; }

    // --- Objects ---

    // A new, active, empty object under `parent`, or a root of the active scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Moves the object's root into the persistent scene, so it survives scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Copies of a template under `parent` (values local to the parent), with their creation
    // hooks run. Returns the first root, or nullptr when the template built nothing.
    GameObject* Instantiate(const Template& source, GameObject* parent);
    // The same, placed at `worldPosition` with no rotation.
    GameObject* Instantiate(const Template& source, Vec3 worldPosition, GameObject* parent);

    // Building objects without running their hooks yet (the data layer uses this): objects
    // created while a build is open are marked as being built; CompleteBuild runs the
    // creation hooks of the given roots and their subtrees.
    void BeginBuild() { ++openBuilds_; }
    void CompleteBuild(const std::vector<GameObject*>& roots);
    bool IsBuilding() const { return openBuilds_ > 0; }

    // --- Queries over the loaded scenes (active scene first, then the persistent one) ---

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* result = nullptr;
        VisitComponents(includeInactive, [&](Component* c) {
            result = ComponentCast<T>(c);
            return result == nullptr;
        });
        return result;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitComponents(includeInactive, [&](Component* c) {
            if (auto* found = ComponentCast<T>(c)) result.push_back(found);
            return true;
        });
        return result;
    }
    // The first active object with the tag, or nullptr.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // The first active object whose name is `nameOrPath`, or whose path ends with it
    // ("Canvas/PlayView"); nullptr when none.
    GameObject* Find(std::string_view nameOrPath) const;
    // Calls visit(object) for every object of the loaded scenes in hierarchy order,
    // inactive ones included, until it returns false.
    void VisitObjects(const platform::Function<bool(GameObject*)>& visit) const;

    template <class Visit>
    void VisitComponents(bool includeInactive, Visit&& visit) const {
        for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
            for (const auto& root : scene->roots_)
                if (!root->VisitComponents(includeInactive, visit)) return;
    }
    // The same in reverse order, the last component of the persistent scene first.
    template <class Visit>
    void VisitComponentsBackwards(bool includeInactive, Visit&& visit) const {
        for (const Scene* scene : {persistentScene_.get(), activeScene_.get()})
            for (auto root = scene->roots_.rbegin(); root != scene->roots_.rend(); ++root)
                if (!(*root)->VisitComponentsBackwards(includeInactive, visit)) return;
    }

    // --- Scenes ---

    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    // Replaces the active scene: at once when called between frames, else at the end of
    // the current frame. Returns false (after a log line) when the scene cannot be read;
    // when deferred, returns true and a failure is logged at the end of the frame.
    bool LoadScene(const std::string& name);
    // Reads the scene in one frame and replaces the active scene in the next; the current
    // scene stays on screen until then. The returned handle reports progress and completion.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const Scene& activeScene() const { return *activeScene_; }
    const Scene& persistentScene() const { return *persistentScene_; }
    const std::string& ActiveSceneName() const { return activeScene_->name(); }

    // --- Frame loop ---

    // Advances the clock by `realDeltaSeconds` and runs one frame.
    void Step(double realDeltaSeconds);
    const FrameTime& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    // Longest scaled frame time, so that one long pause does not throw objects across the
    // screen. Default 1/3 s; real (unscaled) time is never capped.
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
    bool InFrame() const { return inFrame_; }
    // A number that changes whenever what a walk over the live components of active objects
    // meets, or its order, may have changed: an object placed, moved among its siblings, taken
    // out, (de)activated or built; a component added, enabled, disabled or destroyed. Lists of
    // components kept across frames are collected again when it differs.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Random& random() { return random_; }
    // The main camera, kept in step with the backend's screen at the start of every frame.
    const Camera& camera() const { return camera_; }
    ScreenInfo Screen() const { return camera_.screen(); }
    void SetScreen(const ScreenInfo& screen) { camera_.SetScreen(screen); }
    // Keeps a band at the bottom of the screen free of the game (Camera::SetBottomBand); it
    // stays across scene changes until set again.
    void SetBottomBand(float heightDp) { camera_.SetBottomBand(heightDp); }
    // The last draw list built (after each frame).
    const DrawList& drawList() const { return drawList_; }
    // Draws the root object `root` and its subtree before every scene's objects, for as long
    // as it lives: something docked beside the game's area (a banner in the bottom band) that
    // the game's full-screen dimming must cover. Nothing for none or a child object.
    void DrawUnderScenes(GameObject* root);
    void SetClearColor(Color color) { clearColor_ = color; }

    // The system of type S, created on first use; it then takes part in every frame.
    template <class S>
    S& Get() {
        for (std::size_t i = 0; i < systemTypes_.size(); ++i)
            if (systemTypes_[i] == TypeId::Of<S>()) return *static_cast<S*>(systems_[i].get());
        systems_.push_back(std::make_unique<S>());
        systemTypes_.push_back(TypeId::Of<S>());
        return *static_cast<S*>(systems_.back().get());
    }

  private:
    friend class GameObject;
    friend class Component;

    void RunCreationHooks(GameObject* root);
    void ActivateComponents(const std::vector<GameObject*>& objects);
    void DeactivateComponents(const std::vector<GameObject*>& objects);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void ReplaceActiveScene(const std::string& name, const TemplateRef& data);
    void ProcessSceneLoads();
    void ReleaseDestroyed();
    void BuildDrawList();
    // The components a frame updates, in hierarchy order: kept from frame to frame and
    // collected again only after the hierarchy changed.
    void CollectUpdatable();
    // See HierarchyVersion.
    void HierarchyChanged() { ++hierarchyVersion_; }

    Backend* backend_;
    World* previousCurrent_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<std::unique_ptr<GameObject>> releasedObjects_;
    std::vector<std::shared_ptr<detail::Lifeline>> ownersToCompact_;
    std::vector<Component*> frameComponents_;  // see CollectUpdatable
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t collectedVersion_ = ~std::uint64_t{0};  // of frameComponents_
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<TypeId> systemTypes_;  // of systems_, in the same order
    SceneSource sceneSource_;
    std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;
    FrameTime time_;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    Input input_;
    Random random_;
    Camera camera_;
    DrawList drawList_;
    std::vector<Ref<GameObject>> drawnUnder_;
    DrawList nextList_;  // the list being built (BuildDrawList)
    Color clearColor_ = Color::Hex(0x20242c);
    bool presentedOnce_ = false;
    int openBuilds_ = 0;
    bool inFrame_ = false;
};

}  // namespace platform
