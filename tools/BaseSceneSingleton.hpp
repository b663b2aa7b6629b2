#pragma once
// Scene singletons: one reachable component of a class, found in the loaded scenes or created on
// first use. Each closed type has its own slot; slots are main-thread only.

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
        return world != nullptr ? world->FindFirstActive<T>() : nullptr;
    }
    /// A new object named after T holding a new T.
    static T* CreateInstance() {
        engine::World* world = engine::World::Current();
        if (world == nullptr) return nullptr;
        return &world->CreateGameObject(std::string(engine::ShortTypeName<T>())).template AddComponent<T>();
    }
};

}  // namespace Corvane::Tools
