#pragma once
// A scene singleton that is only found, never created, so it may be absent: every caller checks
// Instance() for nullptr and goes without it.

#include "tools/BaseSceneSingleton.hpp"

namespace Corvane::Tools {

template <class T>
class SceneSingleton : public BaseSceneSingleton<T> {
    using Base = BaseSceneSingleton<T>;

  public:
    /// The instance of the innermost live world, or the first active T found there; nullptr when
    /// there is none.
    static T* Instance() {
        engine::World* world = engine::World::Current();
        return world != nullptr ? InstanceOf(*world) : nullptr;
    }

  protected:
    bool IsInstance() const { return InstanceOf(this->GetWorld()) == static_cast<const T*>(this); }
    void OnCreate() override { this->RegisterOrRemoveDuplicate(); }
    void OnDestroy() final { this->ForgetIfInstance(); }

  private:
    static T* InstanceOf(engine::World& world) {
        engine::Handle<T>& instance = Base::InstanceIn(world);
        if (!instance) instance = Base::FindInstanceIn(world);
        return instance.Get();
    }
};

}  // namespace Corvane::Tools
