#pragma once
// A scene singleton that makes itself when first asked for. A second component of the class
// destroys its own object as it is created.
//
// Always there while a world runs: callers use Instance() without checking it. Only with no live
// world does it fail, with an error naming the class. Code that must not make one (a destroy hook
// letting go of it, a watcher that may outlive it) asks HasInstance() first.

#include "engine/log/Log.hpp"
#include "tools/BaseSceneSingleton.hpp"

namespace Corvane::Tools {

template <class T>
class AutoCreateSingleton : public BaseSceneSingleton<T> {
    using Base = BaseSceneSingleton<T>;

  public:
    /// The instance of the innermost live world, found or made; nullptr (and an error) only
    /// without a world.
    static T* Instance() {
        engine::World* world = engine::World::Current();
        if (world == nullptr) {
            engine::log::Error(engine::ShortTypeName<T>(), "Instance", "no live world to hold the instance");
            return nullptr;
        }
        return InstanceOf(*world);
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
