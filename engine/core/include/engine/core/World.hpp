#pragma once
/// The world: every loaded scene and its objects, the frame clock, routines, systems and the
/// scene build order. One world per app (tests make their own); `World::Current()` reaches it
/// from static code such as the game's singletons.
///
/// Frame order (docs/frame.md): time, systems' frame begin, asynchronous scene activation,
/// OnStart of new components, fixed steps (OnFixedUpdate, then systems), OnUpdate, systems'
/// update, routines, OnLateUpdate, systems' late update, deferred destruction, pending scene
/// loads, systems' frame end.

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeSlots.hpp"
#include "engine/core/WorldSystem.hpp"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

class World {
  public:
    explicit World(std::uint32_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The innermost live world of this thread (the last one made and not yet destroyed).
    static World* Current();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    std::mt19937& Random() { return random_; }
    /// The screen this world is shown on; the app sets it as the window's size changes.
    Screen& GetScreen() { return screen_; }
    const Screen& GetScreen() const { return screen_; }
    /// Per-type state of this world for static code (the game's singletons live here).
    TypeSlots& Slots() { return slots_; }
    /// Moves on whenever an object of this world changes its layer, so systems that keep layers
    /// beside their own records know when to look again.
    std::uint64_t LayerChanges() const { return layerChanges_; }

    // --- Frames ------------------------------------------------------------------------------
    /// Runs one frame that took `unscaledDeltaTime` seconds of real time.
    void Step(float unscaledDeltaTime);
    void NotifyAppFocus(bool hasFocus);
    void NotifyAppPause(bool paused);
    void NotifyAppQuit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    /// Ends the run because nothing playable is left (a scene or a config the game cannot do
    /// without would not load): the app loop quits, logs `reason` and exits with an error, or shows
    /// it when there is a window. The first reason given is kept.
    void FailRun(std::string reason) {
        if (runFailure_.empty())
            runFailure_ = reason.empty() ? std::string("the run failed") : std::move(reason);
        quitRequested_ = true;
    }
    /// Why the run failed; empty while it has not.
    const std::string& RunFailure() const { return runFailure_; }

    // --- Objects -----------------------------------------------------------------------------
    /// A new active object under `parent`, or a root of the active scene.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    /// Destroys the object and its subtree at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys now; only for code that is not iterating the scene (tools, scene unloads).
    void DestroyImmediate(GameObject& object);
    /// Moves the object's root to the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& object);
    bool IsDontDestroyOnLoad(const GameObject& object) const;

    /// While a scope lives, new objects' OnCreate/OnEnable wait; they run, in creation order, when
    /// the outermost scope ends, so objects made together can reference each other first.
    class ConstructionScope {
      public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        World& world_;
    };

    /// The first component of type T on an active object of the loaded scenes, in creation order.
    template <class T>
    T* FindFirstActive() const {
        for (Component* c : components_)
            if (c != nullptr && !c->IsDestroyRequested() && c->GetGameObject().ActiveInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : components_)
            if (c != nullptr && (includeInactive || c->GetGameObject().ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    std::size_t ObjectCount() const { return objectCount_; }

    // --- Scenes ------------------------------------------------------------------------------
    void SetBuildOrder(std::vector<SceneDefinition> scenes) { buildOrder_ = std::move(scenes); }
    int SceneCountInBuildOrder() const { return static_cast<int>(buildOrder_.size()); }
    Scene& ActiveScene() { return *activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    /// Loaded scenes in load order (the one surviving scene loads is not listed).
    std::vector<Scene*> LoadedScenes() const;
    /// Loads a scene at the end of the current frame. An unknown index is logged and ignored.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; the returned operation reports progress and holds activation
    /// while its flag is off.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    /// Whether a background load moves on with the next frame: its load frames are still counting
    /// down, it reached 0.9 in this frame (its owner has had no frame yet to let it in), or its
    /// activation is allowed. A load held back at 0.9 after that does not count.
    bool SceneLoadAdvancing() const;
    /// Loads a scene now (tools and the app's first scene). Not while the world iterates.
    Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    Event<Scene&, LoadSceneMode> onSceneLoaded;
    Event<Scene&> onSceneUnloaded;

    // --- Routines ----------------------------------------------------------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    bool StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Component& owner);
    std::size_t RunningRoutineCount() const;

    // --- Systems -----------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Lifecycle plumbing.
    void Register(Component& component);
    void UpdateActivation(GameObject& object);
    void MarkActivation(GameObject& object, std::vector<Handle<GameObject>>& changed);
    void Awaken(Component& component);
    void SetLive(Component& component, bool live);
    void DestroyNow(GameObject& object);
    void DisableForDestruction(GameObject& object);
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void SetSceneRecursive(GameObject& object, Scene& scene);
    void Unqueue(Component& component);
    /// Calls every live, started component of a per-frame list (see FrameList) in creation order,
    /// and drops those that turn out not to override the hook.
    template <class F>
    void RunFrameList(int list, F&& call);
    void CompactFrameLists();
    void RunStartPhase();
    void RunDeferredDestruction();
    void CompactComponents();

    // Scenes.
    Scene& CreateScene(int buildIndex, std::string name);
    Scene& PersistentScene();
    void UnloadScene(Scene& scene);
    Scene* PerformLoad(int buildIndex, LoadSceneMode mode);
    void StepAsyncLoads();

    // Routines.
    void StepRoutines();
    void FinishRoutine(RoutineState& state);

    Time time_;
    double fixedAccumulator_ = 0.0;
    std::mt19937 random_;
    World* previous_ = nullptr;
    bool quitRequested_ = false;
    std::string runFailure_;
    Screen screen_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // slots; null where an object was removed
    std::size_t objectCount_ = 0;
    std::vector<Component*> components_;  // every component in creation order; null once removed
    bool componentsHaveHoles_ = false;
    // The components that may override OnFixedUpdate, OnUpdate and OnLateUpdate, each in creation
    // order; null where one left. Components with no per-frame work leave after their first call.
    enum FrameList { kFixedList = 0, kUpdateList = 1, kLateList = 2, kFrameListCount = 3 };
    std::vector<Component*> frameLists_[kFrameListCount];
    bool frameListsHaveHoles_ = false;
    std::vector<Component*> pendingStart_;  // null where one left; see Component::startSlot_
    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    std::vector<Handle<Component>> destroyScratchComponents_;
    std::vector<Handle<GameObject>> destroyScratchObjects_;
    std::vector<Component*> awaitingCreation_;
    // Stacks reused by activation and destruction (each call uses the part above what its
    // callers hold), so switching objects on and off allocates nothing once they have grown.
    std::vector<Handle<GameObject>> activationStack_;
    std::vector<Transform*> childrenStack_;
    int constructionDepth_ = 0;

    std::vector<SceneDefinition> buildOrder_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    Scene* buildTarget_ = nullptr;
    std::uint64_t nextSceneId_ = 1;
    std::uint64_t layerChanges_ = 0;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<std::pair<int, LoadSceneMode>> pendingLoads_;

    std::vector<std::shared_ptr<RoutineState>> routines_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    TypeSlots slots_;
};

}  // namespace engine
