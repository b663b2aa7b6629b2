#pragma once
/// A named scene object: a transform, an ordered list of components, an active switch and a
/// physics layer. Objects are created and destroyed through their World.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activating or deactivating calls OnEnable / OnDisable on the components of the whole
    /// subtree whose state changes; deactivating also ends their routines.
    void SetActive(bool active);

    /// [Limit: 0..31]; values outside are refused and logged.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const { return *world_; }

    /// Adds a component; its OnCreate (and OnEnable) run at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        TriggerHooks<T>::Mark(ref);
        Attach(std::move(component));
        return ref;
    }
    /// Adds an already made component (used by the template machinery's type registry).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    /// The first component of type T (components being destroyed included, as until the frame ends
    /// they still exist), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    /// This object first, then its ancestors. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go.ActiveInHierarchy()) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_->Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (const Transform* child : transform_->Children())
            child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Whether a component of the object takes trigger calls (`Component::TakesTriggerCalls`);
    /// the physics find no trigger overlaps that nobody hears.
    bool MayTakeTriggerCalls() const { return triggerListeners_ > 0; }

  private:
    friend class World;
    friend class Transform;
    GameObject(World& world, Scene& scene, std::string name);
    Component& Attach(std::unique_ptr<Component> component);

    World* world_;
    Scene* scene_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::size_t slot_ = 0;              // index in the world's object table
    std::size_t triggerListeners_ = 0;  // components that may take trigger calls
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
