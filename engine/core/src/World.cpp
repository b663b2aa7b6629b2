// Objects, components and their lifecycle. Frame stepping is in WorldFrame.cpp, scenes in
// WorldScenes.cpp, routines in WorldRoutines.cpp.
#include "engine/core/World.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine {

namespace {
// Owns objects and components and moves them through creation, activation and destruction.
// CreateGameObject and Register enter them into index-addressed lists; Awaken and SetLive then
// call the lifecycle hooks, at once or when the outermost ConstructionScope closes. Destroy only
// marks and queues, and RunDeferredDestruction later feeds the queues to DestroyNow and
// DestroyComponentNow. Hooks may re-enter nearly all of this, so flags change before a hook is
// called, lists are walked by index, and removed entries become null until the Compact methods
// close the gaps.
thread_local World* gCurrentWorld = nullptr;
}  // namespace

// The world current until now is remembered and the destructor puts it back, so nested worlds on
// one thread must end in reverse order of their construction.
World::World(std::uint32_t seed) : random_(seed), previous_(gCurrentWorld) {
    gCurrentWorld = this;
    Scene& untitled = CreateScene(-1, "Untitled");
    untitled.loaded_ = true;
    activeScene_ = &untitled;
}

World::~World() {
    // Objects first (their OnDisable/OnDestroy may still talk to systems), then systems.
    for (auto& scene : scenes_) {
        while (!scene->roots_.empty()) DestroyNow(*scene->roots_.front());
    }
    // Routines still running after every object is gone are finished here, before their states are
    // released.
    for (auto& state : routines_)
        if (state->running) FinishRoutine(*state);
    routines_.clear();
    systems_.clear();
    slots_.Clear();  // last: what lives there may have been reached from objects and systems
    gCurrentWorld = previous_;
}

World* World::Current() {
    return gCurrentWorld;
}

World::ConstructionScope::ConstructionScope(World& world) : world_(world) {
    ++world_.constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    // Only the outermost scope does the work. The depth is already 0 during the loop, so a
    // component registered by an OnCreate is awakened directly by Register.
    if (--world_.constructionDepth_ > 0) return;
    // OnCreate may construct further objects; those are handled by the loop as they are appended.
    for (std::size_t i = 0; i < world_.awaitingCreation_.size(); ++i) {
        Component* c = world_.awaitingCreation_[i];
        // Null marks a component destroyed while it waited; created_ marks one awakened by another
        // path. One on an inactive object is passed over and gets its OnCreate from
        // UpdateActivation once the object becomes active.
        if (c == nullptr || c->created_ || c->IsDestroyRequested()) continue;
        if (c->GetGameObject().ActiveInHierarchy()) world_.Awaken(*c);
    }
    world_.awaitingCreation_.clear();
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    // A parent decides the scene; only a root falls back to the scene being built, then to the
    // active one.
    Scene* scene = parent != nullptr ? &parent->GetGameObject().GetScene()
                                     : (buildTarget_ != nullptr ? buildTarget_ : activeScene_);
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, *scene, std::move(name)));
    GameObject& go = *object;
    go.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    ++objectCount_;
    // Must be set before the transform is added, because Register reads it to decide whether a
    // component is awakened.
    go.activeInHierarchy_ = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
    go.transform_ = &go.AddComponent<Transform>();
    if (parent != nullptr) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        scene->roots_.push_back(&go);
    }
    return go;
}

// Each list position is stored in the component, so Unqueue can clear its entries without
// searching.
void World::Register(Component& component) {
    component.index_ = components_.size();
    component.frameCalls_ = component.TakesFrameCalls();
    components_.push_back(&component);
    if (component.frameCalls_)
        for (int list = 0; list < kFrameListCount; ++list) {
            component.callSlots_[list] = frameLists_[list].size();
            frameLists_[list].push_back(&component);
        }
    if (constructionDepth_ > 0) {
        component.awaitSlot_ = awaitingCreation_.size();
        awaitingCreation_.push_back(&component);
        return;
    }
    if (component.GetGameObject().ActiveInHierarchy()) Awaken(component);
}

void World::Awaken(Component& component) {
    // Set before the hook, so an activation change made inside OnCreate does not create the
    // component twice. The conditions after the hook are read afresh because OnCreate may have
    // disabled or destroyed the component, or deactivated its object.
    component.created_ = true;
    component.OnCreate();
    if (component.enabled_ && !component.IsDestroyRequested() &&
        component.GetGameObject().ActiveInHierarchy())
        SetLive(component, true);
}

// Repeated calls with the same state do nothing, so OnEnable and OnDisable strictly alternate.
// live_ changes before the hook, which lets a hook switch its own component back without recursing
// endlessly on the old state.
void World::SetLive(Component& component, bool live) {
    if (component.live_ == live) return;
    component.live_ = live;
    if (live) {
        // Disabling leaves the queue entry in place; startQueued_ stops a component that is
        // toggled off and on before the start phase from being queued twice.
        if (!component.started_ && component.frameCalls_ && !component.startQueued_) {
            component.startQueued_ = true;
            component.startSlot_ = pendingStart_.size();
            pendingStart_.push_back(&component);
        }
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void World::UpdateActivation(GameObject& object) {
    // Every flag of the subtree changes first, then the components hear of it, parents first: a
    // component's OnEnable already sees its children active in the hierarchy. The hooks may switch
    // other objects: those use the stack above this call's part.
    const std::size_t base = activationStack_.size();
    MarkActivation(object, activationStack_);
    for (std::size_t at = base; at < activationStack_.size(); ++at) {
        // The stack holds handles, not pointers, because a hook for an earlier entry may have
        // destroyed this object.
        GameObject* go = activationStack_[at].Get();
        if (go == nullptr) continue;
        const bool active = go->activeInHierarchy_;
        // Components may add components or re-parent while being told: walk by index.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (active) {
                if (!c.created_) {
                    // Inside a construction scope the component is left alone here; the closing
                    // scope awakens it.
                    if (constructionDepth_ == 0) Awaken(c);
                } else if (c.enabled_ && !c.IsDestroyRequested()) {
                    SetLive(c, true);
                }
            } else {
                SetLive(c, false);
                StopRoutines(c);
            }
        }
    }
    activationStack_.resize(base);
}

void World::MarkActivation(GameObject& object, std::vector<Handle<GameObject>>& changed) {
    const Transform* parent = object.transform_->parent_;
    const bool active =
        object.activeSelf_ && (parent == nullptr || parent->GetGameObject().activeInHierarchy_);
    // An unchanged object ends the descent, since its children depend on it only through this
    // flag. Example: switching activeSelf_ under an inactive parent gives false before and after,
    // so nothing is reported.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.emplace_back(&object);
    for (Transform* child : object.transform_->children_) MarkActivation(child->GetGameObject(), changed);
}

void World::Destroy(GameObject& object) {
    if (object.IsDestroyRequested()) return;
    object.destroyRequested_ = true;
    // Queued as a handle: if the object goes earlier, say with its parent, the entry reads as null
    // and is skipped.
    pendingDestroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        log::Error("World", "Destroy", "{}: a transform goes only with its object",
                   component.GetGameObject().Name());
        return;
    }
    if (component.IsDestroyRequested()) return;
    component.destroyRequested_ = true;
    pendingDestroyComponents_.emplace_back(&component);
}

// Runs the hooks and frees the whole subtree before returning, so references to it are dangling
// afterwards.
void World::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
}

void World::RunDeferredDestruction() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // Swapping leaves the pending list empty for requests made by the hooks, so the list being
        // walked never grows; those requests are taken in the next round.
        destroyScratchComponents_.swap(pendingDestroyComponents_);
        for (auto& handle : destroyScratchComponents_)
            if (Component* c = handle.Get()) DestroyComponentNow(*c);
        destroyScratchComponents_.clear();
        destroyScratchObjects_.swap(pendingDestroyObjects_);
        for (auto& handle : destroyScratchObjects_)
            if (GameObject* go = handle.Get()) DestroyNow(*go);
        destroyScratchObjects_.clear();
    }
}

// Entries are nulled, not erased, so loops in progress and the positions stored in other
// components stay valid until compaction.
void World::Unqueue(Component& component) {
    components_[component.index_] = nullptr;
    componentsHaveHoles_ = true;
    if (component.frameCalls_)
        for (int list = 0; list < kFrameListCount; ++list) {
            // A component dropped from a list keeps a stale position: check it is still there.
            std::vector<Component*>& components = frameLists_[list];
            const std::size_t at = component.callSlots_[list];
            if (at < components.size() && components[at] == &component) {
                components[at] = nullptr;
                frameListsHaveHoles_ = true;
            }
        }
    // Positions are checked before use: one left over from an earlier queueing may point elsewhere.
    if (component.startQueued_ && component.startSlot_ < pendingStart_.size() &&
        pendingStart_[component.startSlot_] == &component)
        pendingStart_[component.startSlot_] = nullptr;
    if (component.awaitSlot_ < awaitingCreation_.size() &&
        awaitingCreation_[component.awaitSlot_] == &component)
        awaitingCreation_[component.awaitSlot_] = nullptr;
}

void World::DestroyNow(GameObject& object) {
    // Everything is disabled top-down first (a parent learns before its children do, while the
    // whole tree still exists), then destroyed bottom-up.
    DisableForDestruction(object);
    DestroyTree(object);
}

void World::DisableForDestruction(GameObject& object) {
    // Marked before any hook runs, so a Destroy call from a hook returns early and Awaken does not
    // enable a doomed component.
    object.destroyRequested_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyRequested_ = true;
        SetLive(c, false);
    }
    // The hooks may re-parent: walk a copy of the children, kept on the reused stack.
    const std::size_t base = childrenStack_.size();
    const auto& children = object.transform_->children_;
    childrenStack_.insert(childrenStack_.end(), children.begin(), children.end());
    // Recursive calls push above this part and cut back to their own base, so the range stays
    // intact; indexing is needed because those pushes may reallocate the vector.
    for (std::size_t at = base; at < childrenStack_.size(); ++at)
        DisableForDestruction(childrenStack_[at]->GetGameObject());
    childrenStack_.resize(base);
}

void World::DestroyTree(GameObject& object) {
    // The loop ends because each child's DestroyTree erases the child from this list.
    while (!object.transform_->children_.empty())
        DestroyTree(object.transform_->children_.back()->GetGameObject());
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyRequested_ = true;
        SetLive(c, false);  // components added while disabling
        StopRoutines(c);
        if (c.created_) c.OnDestroy();
    }
    if (Transform* parent = object.transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.transform_), siblings.end());
    } else {
        auto& roots = object.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    // The world's lists hold raw pointers, so they must be cleared before the object frees its
    // components.
    for (auto& c : object.components_) Unqueue(*c);
    // Swap-remove the slot; the moved object learns its new slot.
    const std::size_t slot = object.slot_;
    // Example: with 5 objects and slot 1 doomed, the object in slot 4 moves to slot 1 and the list
    // shrinks to 4. The doomed object is freed last, when the list and slots are consistent again.
    std::unique_ptr<GameObject> doomed = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
    --objectCount_;
    doomed.reset();
}

// The erase at the end frees the component, so everything that reads it, including the trigger
// listener count, comes before.
void World::DestroyComponentNow(Component& component) {
    SetLive(component, false);
    StopRoutines(component);
    if (component.created_) component.OnDestroy();
    Unqueue(component);
    if (component.TakesTriggerCalls()) --component.gameObject_->triggerListeners_;
    auto& list = component.gameObject_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; }),
               list.end());
}

// Moves entries down in order and renews their stored positions: A, null, C becomes A, C, with C
// going from 1 index 2 to 1. Step calls it after the frame's list walks, which rely on fixed
// positions. Unqueue raises the flag on every removal, so it covers holes in pendingStart_ too.
void World::CompactComponents() {
    if (!componentsHaveHoles_) return;
    std::size_t write = 0;
    for (Component* c : components_) {
        if (c == nullptr) continue;
        c->index_ = write;
        components_[write++] = c;
    }
    components_.resize(write);
    write = 0;
    for (Component* c : pendingStart_) {
        if (c == nullptr) continue;
        c->startSlot_ = write;
        pendingStart_[write++] = c;
    }
    pendingStart_.resize(write);
    componentsHaveHoles_ = false;
}

void World::CompactFrameLists() {
    if (!frameListsHaveHoles_) return;
    for (int list = 0; list < kFrameListCount; ++list) {
        std::vector<Component*>& components = frameLists_[list];
        std::size_t write = 0;
        for (Component* c : components) {
            if (c == nullptr) continue;
            // Positions are kept per list, since a component may have been dropped from one list
            // and still be in another.
            c->callSlots_[list] = write;
            components[write++] = c;
        }
        components.resize(write);
    }
    frameListsHaveHoles_ = false;
}

}  // namespace engine
