#pragma once
// A scene singleton that makes itself when first asked for. A second component of the class
// destroys its own object as it is created.

#include "tools/BaseSceneSingleton.hpp"

namespace Corvane::Tools {

template <class T>
class AutoCreateSingleton : public BaseSceneSingleton<T> {
    using Base = BaseSceneSingleton<T>;

  public:
    /// The instance of the innermost live world, found or made; nullptr only without a world.
    static T* Instance() {
        engine::World* world = engine::World::Current();
        return world != nullptr ? InstanceOf(*world) : nullptr;
    }
    /// Whether this component is its world's instance (reading it may find or create it).
    bool IsInstance() const { return InstanceOf(this->GetWorld()) == static_cast<const T*>(this); }
    /// Set and not destroyed; never finds or creates.
    static bool HasInstance() {
        const engine::Handle<T>* record = Base::FindRecord();
        return record != nullptr && static_cast<bool>(*record);
    }

  protected:
    void OnCreate() override { this->RegisterOrRemoveDuplicate(); }
    void OnDestroy() override { this->ForgetIfInstance(); }

  private:
    static T* InstanceOf(engine::World& world) {
        engine::Handle<T>& instance = Base::InstanceIn(world);
        if (!instance) instance = Base::FindInstanceIn(world);
        if (!instance) instance = Base::CreateInstanceIn(world);
        return instance.Get();
    }
};

}  // namespace Corvane::Tools
