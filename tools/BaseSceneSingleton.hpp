#pragma once
// Scene singletons: one reachable component of a class, found in the loaded scenes or created on
// first use. The instance is recorded in the world that holds it, so two worlds in one process
// never see each other's; the static calls resolve through the innermost live world. Main thread
// only.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/core/World.hpp"

#include <string>

namespace Corvane::Tools {

template <class T>
class BaseSceneSingleton : public engine::Component {
  public:
    /// Keeps the holding object across scene loads and tags its name with " [DontDestroy]".
    virtual void SetAsDontDestroy() {
        engine::GameObject& go = GetGameObject();
        go.GetWorld().DontDestroyOnLoad(go);
        if (go.Name().find("DontDestroy") == std::string::npos) go.SetName(go.Name() + " [DontDestroy]");
    }

  protected:
    /// The first active T of the loaded scenes, or nullptr.
    static T* FindInstance() {
        engine::World* world = engine::World::Current();
        return world != nullptr ? FindInstanceIn(*world) : nullptr;
    }
    /// A new object named after T holding a new T.
    static T* CreateInstance() {
        engine::World* world = engine::World::Current();
        return world != nullptr ? CreateInstanceIn(*world) : nullptr;
    }

    static T* FindInstanceIn(engine::World& world) { return world.FindFirstActive<T>(); }
    static T* CreateInstanceIn(engine::World& world) {
        return &world.CreateGameObject(std::string(engine::ShortTypeName<T>())).template AddComponent<T>();
    }

    /// The world's record of its instance of T.
    static engine::Handle<T>& InstanceIn(engine::World& world) {
        return world.Slots().template Get<InstanceRecord>().instance;
    }
    /// The record in the innermost live world, or nullptr when there is no world or it never
    /// recorded a T.
    static engine::Handle<T>* FindRecord() {
        engine::World* world = engine::World::Current();
        InstanceRecord* record = world != nullptr ? world->Slots().template Find<InstanceRecord>() : nullptr;
        return record != nullptr ? &record->instance : nullptr;
    }

    /// The creation step both singletons share: the first component registers itself, a later one
    /// destroys its own object.
    void RegisterOrRemoveDuplicate() {
        engine::Handle<T>& instance = InstanceIn(GetWorld());
        if (!instance) {
            instance = static_cast<T*>(this);
        } else if (instance.Get() != static_cast<T*>(this)) {
            GetWorld().Destroy(GetGameObject());
        }
    }
    void ForgetIfInstance() {
        engine::Handle<T>& instance = InstanceIn(GetWorld());
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

  private:
    struct InstanceRecord {
        engine::Handle<T> instance;
    };
};

}  // namespace Corvane::Tools
